#include "levels/common/angles.h"

#include <algorithm>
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

float easeTurn(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = std::remainder(to - from, 360.0f);  // -180..180
  return from + d * t;
}

}  // namespace levels
