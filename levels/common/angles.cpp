#include "levels/common/angles.h"

#include <cmath>

namespace levels {

float angleToward(vx::Vec3 from, vx::Vec3 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

float snapQuarterUp(float degrees) {
  if (degrees <= -90) return -90;
  if (degrees <= 0) return 0;
  if (degrees <= 90) return 90;
  return 180;
}

}  // namespace levels
