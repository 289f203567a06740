// Ball 7 of the glass-breaking table: an impulse of the phone's tilt times 15 every physics step.
#pragma once

#include "levels/shared/TiltImpulse.h"

class MoveGlass : public TiltImpulse {
  VX_COMPONENT(MoveGlass)
 public:
  MoveGlass() : TiltImpulse(15) {}
};
