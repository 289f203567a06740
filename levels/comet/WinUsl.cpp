/*
 * Binds the inherited GoalArea logic to k1, which planets poll.
 */
#include "levels/comet/WinUsl.h"

#include "levels/comet/StolknovenieSPlanet.h"

VX_REGISTER_COMPONENT(WinUsl);

vx::Static<bool>& WinUsl::flag() const {
  return StolknovenieSPlanet::k1;
}
