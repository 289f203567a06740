/*
 * Registers Trig73, the window class bound to the third flag.
 */
#include "levels/slots/Trig73.h"

VX_REGISTER_COMPONENT(Trig73);
