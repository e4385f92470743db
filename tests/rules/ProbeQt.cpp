// Must not compile as part of a rules library: Qt is out of reach.
#include <QString>
