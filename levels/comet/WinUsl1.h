// Goal ring two of the comet level: keeps StolknovenieSPlanet.k2.
#pragma once

#include "levels/comet/GoalArea.h"

class WinUsl1 : public GoalArea {
  VX_COMPONENT(WinUsl1)
 protected:
  vx::Static<bool>& flag() const override;
};
