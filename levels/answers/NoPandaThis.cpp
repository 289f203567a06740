/*
 * Registers NoPandaThis by name; the base class handles its presses.
 */
#include "levels/answers/NoPandaThis.h"

VX_REGISTER_COMPONENT(NoPandaThis);
