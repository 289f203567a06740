// The taped box of the tilt level: an impulse of the phone's tilt times 35 every physics step.
#pragma once

#include "levels/shared/TiltImpulse.h"

class BollAcl1 : public TiltImpulse {
  VX_COMPONENT(BollAcl1)
 public:
  BollAcl1() : TiltImpulse(35) {}
};
