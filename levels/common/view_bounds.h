// Whether a world point can still be seen: puzzles put back (or count as lost) what flies off.
#pragma once

#include "engine/math/vec.h"

namespace vx {
class Engine;
}

namespace levels {

// The point lies more than `margin` world units outside what the main camera shows on the
// screen (false without a camera: nothing can be judged lost).
bool outsideView(const vx::Engine& e, vx::Vec3 world, float margin = 0);

}  // namespace levels
