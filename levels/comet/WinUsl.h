// Goal ring one of the comet level: keeps StolknovenieSPlanet.k1.
#pragma once

#include "levels/comet/GoalArea.h"

class WinUsl : public GoalArea {
  VX_COMPONENT(WinUsl)
 protected:
  vx::Static<bool>& flag() const override;
};
