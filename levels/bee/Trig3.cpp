/*
 * Registers Trig3 by name; its slot number selects WinBe::win3.
 */
#include "levels/bee/Trig3.h"

VX_REGISTER_COMPONENT(Trig3);
