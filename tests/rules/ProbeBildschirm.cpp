// Must not compile as part of a rules library: a screen of its own folder.
#include "planet/Planeten.h"
