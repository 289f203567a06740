// Goal ring three of the comet level: keeps StolknovenieSPlanet.k3.
#pragma once

#include "levels/comet/GoalArea.h"

class WinUsl2 : public GoalArea {
  VX_COMPONENT(WinUsl2)
 protected:
  vx::Static<bool>& flag() const override;
};
