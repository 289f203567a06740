// Turns toward the pointer, in degrees about the view axis.
#pragma once

#include "engine/math/vec.h"

namespace levels {

// The direction from `from` to `to` (x and y only): atan2 in degrees, 0 when they coincide.
float angleToward(vx::Vec3 from, vx::Vec3 to);

// A figure's turn snapped up to the end of its quarter: -90, 0, 90 or 180.
float snapQuarterUp(float degrees);

// One frame of easing a turn toward a target: the spherical interpolation between the two turns
// about the view axis, which goes the short way round (counter-clockwise when they are exactly
// opposite), `factor` clamped to 0..1 (0 stays, 1 arrives).
float easeTurnToward(float from, float to, float factor);

}  // namespace levels
