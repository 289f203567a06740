// Slot 1 of the honey equation.
#pragma once

#include "levels/bee/BeeSlot.h"

class Trig1 : public BeeSlot {
  VX_COMPONENT(Trig1)
 public:
  Trig1() : BeeSlot(1) {}
};
