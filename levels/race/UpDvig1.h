// The gas pedal of the race: it drives the player's car toward the finish.
#pragma once

#include "levels/race/Pedal.h"

class UpDvig1 : public Pedal {
  VX_COMPONENT(UpDvig1)
 public:
  UpDvig1() : Pedal({50, -0.89f, 0}) {}
};
