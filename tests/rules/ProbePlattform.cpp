// Must not compile as part of a rules library: the platform layer, even a header without Qt in it.
#include "ui/Platform.h"
