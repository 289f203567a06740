/*
 * Adds only the registration; the tilt handling is inherited from TiltImpulse.
 */
#include "levels/shared/BollAcl1.h"

VX_REGISTER_COMPONENT(BollAcl1);
