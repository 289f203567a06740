/*
 * Binds the inherited GoalArea logic to k2, which planets poll.
 */
#include "levels/comet/WinUsl1.h"

#include "levels/comet/StolknovenieSPlanet.h"

VX_REGISTER_COMPONENT(WinUsl1);

vx::Static<bool>& WinUsl1::flag() const {
  return StolknovenieSPlanet::k2;
}
