/*
 * Gives War::Wechsel an empty body, so calling it changes nothing.
 */
#include "battle/War.h"

void War::Wechsel() {}
