/*
 * Plain angle arithmetic in degrees, holding no state.
 */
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

float easeTurnToward(float from, float to, float factor) {
  // The remainder lies in -180..180, so 350 toward 10 gives 20, not -340; the sum is not wrapped,
  // and half way is 360.
  float d = std::remainder(to - from, 360.0f);
  if (d <= -180) d = 180;
  if (factor < 0) factor = 0;
  if (factor > 1) factor = 1;
  return from + d * factor;
}

}  // namespace levels
