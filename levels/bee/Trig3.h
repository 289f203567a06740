// Slot 3 of the honey equation.
#pragma once

#include "levels/bee/BeeSlot.h"

class Trig3 : public BeeSlot {
  VX_COMPONENT(Trig3)
 public:
  Trig3() : BeeSlot(3) {}
};
