/*
 * Adds only the registration; FacePointer handles press, release and turning.
 */
#include "levels/shared/RotateSunAndMoon.h"

VX_REGISTER_COMPONENT(RotateSunAndMoon);
