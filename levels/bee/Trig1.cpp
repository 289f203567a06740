/*
 * Registers Trig1 by name; its slot number selects WinBe::win1.
 */
#include "levels/bee/Trig1.h"

VX_REGISTER_COMPONENT(Trig1);
