// Must not compile as part of the planet rules: the battle rules, which they do not link.
#include "battle/Kampffeld.h"
