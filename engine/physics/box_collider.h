// 3D box colliders for the touch dispatcher's ray, which looks for what a finger is on.
//
// The ray starts at the main camera (orthographic, looking along +z) and goes along +z through
// the world point under the screen point. It meets live, enabled box colliders of objects not on
// the "ignore ray" layer; a box turns with its object's rotation about z and scales with its
// x, y and z scale (a z scale of 0 leaves a flat box that the ray still meets at its plane).
#pragma once

#include <limits>

#include "engine/core/component.h"

namespace vx {

class BoxCollider : public Component {
  VX_COMPONENT(BoxCollider)
 public:
  Vec3 center{};
  Vec3 size{10, 10, 10};

  void fields(FieldVisitor& f) override {
    f("center", center);
    f("size", size);
  }
  void check(ComponentCheck& c) const override;
  // Where a ray from origin along +z enters the box: its distance from origin (0 when the origin
  // is inside), or false when it misses.
  bool raycast(Vec3 origin, float& distance) const;
};

struct RaycastHit3D {
  GameObject* object = nullptr;
  BoxCollider* collider = nullptr;
  Vec3 point;  // world
  float distance = 0;
};

// The nearest box under a screen point; false when the ray meets none within maxDistance (or
// there is no main camera).
bool raycast3D(Engine& engine, Vec2 screenPx, RaycastHit3D& hit,
               float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace vx
