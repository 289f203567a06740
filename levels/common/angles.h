// Turns toward the pointer, in degrees about the view axis.
#pragma once

#include "engine/math/vec.h"

namespace levels {

// The direction from `from` to `to` (x and y only): atan2 in degrees, 0 when they coincide.
float angleToward(vx::Vec3 from, vx::Vec3 to);

// A figure's turn snapped up to the end of its quarter: -90, 0, 90 or 180.
float snapQuarterUp(float degrees);

// A turn eased from `from` toward `to` by the fraction t (clamped to 0..1), the short way round:
// the interpolation of two turns about the same axis.
float easeTurn(float from, float to, float t);

}  // namespace levels
