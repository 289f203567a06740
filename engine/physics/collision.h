// What a collision-enter event tells each of the two objects about the other side.
#pragma once

#include "engine/math/vec.h"

namespace vx {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
  Collider2D* collider = nullptr;    // the other side's collider
  GameObject* gameObject = nullptr;  // its object (scripts test its tag)
  Rigidbody2D* rigidbody = nullptr;  // its body; nullptr for a collider without one (static)
  // This side's velocity minus the other side's, as they touched, in units per second.
  Vec2 relativeVelocity;
  Vec2 point;  // where they touched, in world units
};

}  // namespace vx
