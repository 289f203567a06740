/*
 * Adds only the registration; holding and turning come from FacePointer.
 */
#include "levels/shared/RotateLogka.h"

VX_REGISTER_COMPONENT(RotateLogka);
