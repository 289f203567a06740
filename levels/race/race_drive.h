// How the cars of the race drive: straight toward a point of their road, never past it.
#pragma once

#include "engine/math/vec.h"

namespace vx {
class GameObject;
}

namespace levels::race {

// Moves `from` along the line to `to` by at most `maxStep`; within that reach (or already
// there) the result is exactly `to`.
vx::Vec3 stepToward(vx::Vec3 from, vx::Vec3 to, float maxStep);

// The car's local position (on its road) one step toward `to` at `speed` road units a second.
void drive(vx::GameObject* car, vx::Vec3 to, float speed, float dt);

}  // namespace levels::race
