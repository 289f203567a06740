// The scene's camera: orthographic, looking down the depth axis. Its half-height in world units
// is orthographicSize; the screen's shape decides the width. The background colour fills the
// screen behind everything.
#pragma once

#include "engine/core/component.h"

namespace vx {

class Camera : public Component {
  VX_COMPONENT(Camera)
 public:
  float orthographicSize = 80;
  Color background{0.95f, 0.93f, 0.88f, 1};

  void fields(FieldVisitor& f) override {
    f("orthographicSize", orthographicSize);
    f("background", background);
  }
  // Screen pixels (origin top left, y down) to world, depth 0.
  Vec3 screenToWorld(Vec2 px) const;
  Vec2 worldToScreen(Vec3 p) const;
  // World units per screen pixel.
  float unitsPerPixel() const;
};

}  // namespace vx
