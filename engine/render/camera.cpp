/*
 * Converts between screen pixels and world units for a view centred on the camera's object. Both
 * directions take their scale from the same fit, so they undo each other in x and y.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/content/issues.h"
#include "engine/core/engine.h"

namespace vx {

void Camera::check(ComponentCheck& c) const {
  // Written as a negated comparison so that NaN is reported too.
  if (!(orthographicSize > 0)) c.error("orthographicSize", "must be above 0");
  if (!(minWidth >= 0)) c.error("minWidth", "must be 0 (height only) or more");
}

VX_REGISTER_COMPONENT(Camera);

float Camera::unitsPerPixelFor(Vec2 screen, float orthographicSize, float minWidth) {
  if (screen.x <= 0 || screen.y <= 0) return 1;
  float byHeight = 2 * orthographicSize / screen.y;
  float byWidth = minWidth / screen.x;
  // The larger scale shows both extents: for 300 x 1200 with size 80 and width 74, height needs
  // 0.133 and width 0.247, so width decides.
  float upp = std::max(byHeight, byWidth);
  return upp > 0 ? upp : 1;
}

float Camera::unitsPerPixel() const {
  return unitsPerPixelFor(engine().screenSize(), orthographicSize, minWidth);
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
