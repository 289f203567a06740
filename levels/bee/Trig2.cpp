/*
 * Registers Trig2 by name; its slot number selects WinBe::win2.
 */
#include "levels/bee/Trig2.h"

VX_REGISTER_COMPONENT(Trig2);
