/*
 * Registers NoWinEag by name, a press answer without a repeat guard.
 */
#include "levels/answers/NoWinEag.h"

VX_REGISTER_COMPONENT(NoWinEag);
