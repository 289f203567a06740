/*
 * Adds only the registration; start, check and fixedUpdate come from TiltImpulse.
 */
#include "levels/shared/MoveGlass.h"

VX_REGISTER_COMPONENT(MoveGlass);
