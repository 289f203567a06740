/*
 * Registers Trig71 as a component; its trigger handling is inherited from SevenWindow.
 */
#include "levels/slots/Trig71.h"

VX_REGISTER_COMPONENT(Trig71);
