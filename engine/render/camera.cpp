#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace vx {

VX_REGISTER_COMPONENT(Camera);

float Camera::unitsPerPixel() const {
  Vec2 screen = engine().screenSize();
  return screen.y > 0 ? 2 * orthographicSize / screen.y : 1;
}

Vec3 Camera::screenToWorld(Vec2 px) const {
  Vec2 screen = engine().screenSize();
  float upp = unitsPerPixel();
  Vec3 c = gameObject().position();
  return {c.x + (px.x - screen.x / 2) * upp, c.y - (px.y - screen.y / 2) * upp, 0};
}

Vec2 Camera::worldToScreen(Vec3 p) const {
  Vec2 screen = engine().screenSize();
  float upp = unitsPerPixel();
  Vec3 c = gameObject().position();
  return {(p.x - c.x) / upp + screen.x / 2, screen.y / 2 - (p.y - c.y) / upp};
}

}  // namespace vx
