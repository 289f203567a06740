// Slot 2 of the honey equation.
#pragma once

#include "levels/bee/BeeSlot.h"

class Trig2 : public BeeSlot {
  VX_COMPONENT(Trig2)
 public:
  Trig2() : BeeSlot(2) {}
};
