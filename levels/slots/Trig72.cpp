/*
 * Registers Trig72, which differs from its siblings only in its flag.
 */
#include "levels/slots/Trig72.h"

VX_REGISTER_COMPONENT(Trig72);
