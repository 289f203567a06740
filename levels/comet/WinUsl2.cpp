/*
 * Binds the inherited GoalArea logic to k3, which planets poll.
 */
#include "levels/comet/WinUsl2.h"

#include "levels/comet/StolknovenieSPlanet.h"

VX_REGISTER_COMPONENT(WinUsl2);

vx::Static<bool>& WinUsl2::flag() const {
  return StolknovenieSPlanet::k3;
}
