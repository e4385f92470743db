// Compiles as part of the planet rules: core and the planet's own rules headers are in reach.
#include "core/Spielstand.h"
#include "planet/Fracht.h"
