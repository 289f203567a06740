// The scene's camera: orthographic, looking down the depth axis, centred on its object.
//
// Fit: the view is the smallest that shows both orthographicSize above and below the centre and
// minWidth / 2 left and right of it, so a designed area (the game's: 74 x 160 world units) stays
// whole on every screen shape. A screen wider than the area shows more world left and right, a
// taller one more above and below; the background colour fills the screen behind everything.
#pragma once

#include "engine/core/component.h"

namespace vx {

class Camera : public Component {
  VX_COMPONENT(Camera)
 public:
  float orthographicSize = 80;  // half the height that always shows, world units
  float minWidth = 0;           // the width that always shows, world units (0: height only)
  Color background{0.95f, 0.93f, 0.88f, 1};

  void fields(FieldVisitor& f) override {
    f("orthographicSize", orthographicSize);
    f("minWidth", minWidth);
    f("background", background);
  }
  void check(ComponentCheck& c) const override;
  // Screen pixels (origin top left, y down) to world, depth 0.
  Vec3 screenToWorld(Vec2 px) const;
  Vec2 worldToScreen(Vec3 p) const;
  // World units per screen pixel.
  float unitsPerPixel() const;
  // The world units per pixel that fit the view to a screen of this size.
  static float unitsPerPixelFor(Vec2 screen, float orthographicSize, float minWidth);
};

}  // namespace vx
