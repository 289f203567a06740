/*
 * Projects the world point onto the screen and tests it against the screen rectangle, widened on
 * all four sides by the margin.
 */
#include "levels/common/view_bounds.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace levels {

bool outsideView(const vx::Engine& e, vx::Vec3 world, float margin) {
  const vx::Camera* cam = e.mainCamera();
  if (!cam) return false;
  const vx::Vec2 px = cam->worldToScreen(world);
  const vx::Vec2 screen = e.screenSize();
  // The margin becomes pixels to match px: at 0.1 units per pixel, 5 units give 50.
  const float m = margin / cam->unitsPerPixel();
  return px.x < -m || px.y < -m || px.x > screen.x + m || px.y > screen.y + m;
}

}  // namespace levels
