/*
 * Registers WinWind2 by name; unlike NWindw it answers on the press.
 */
#include "levels/answers/WinWind2.h"

VX_REGISTER_COMPONENT(WinWind2);
