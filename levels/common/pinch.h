// The two-finger pinch that grows or shrinks an object (the tiny switch, the dog, the car).
#pragma once

#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace levels {

// With two touches down: how much their distance changed since the last frame (current
// positions against current minus the frame's movement), in screen pixels times 0.01, so
// spreading the fingers by 100 pixels gives 1.
float pinchIncrement(const vx::Input& in);

// The x and y of `scale` plus `increment`, each held within lo..hi (tested against lo first,
// so a minimum above the maximum wins), and depth 0.
vx::Vec3 pinchedScale(vx::Vec3 scale, float increment, float lo, float hi);

}  // namespace levels
