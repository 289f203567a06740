#include "levels/shared/ResizerObject.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(ResizerObject);

namespace {

// Tested against the minimum first, so a minimum above the maximum wins.
float clampMinFirst(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

void ResizerObject::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!(zoomMin > 0))
    c.error("zoomMin", level + ": must be above 0 (a pinch would squeeze the object to nothing)");
  if (target > zoomMax) c.warning("target", level + ": above zoomMax, so the pinch never freezes");
}

void ResizerObject::awake() {
  t = false;
}

void ResizerObject::update() {
  const vx::Input& in = engine().input();
  if (in.touchCount() != 2 || t) return;
  const vx::Touch& a = *in.touch(0);
  const vx::Touch& b = *in.touch(1);
  float current = (a.position - b.position).length();
  float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).length();
  Zoom((current - previous) * 0.01f);
  if (gameObject().localScale().x >= target) t = true;
}

void ResizerObject::Zoom(float increment) {
  vx::Vec3 s = gameObject().localScale();
  gameObject().setLocalScale({clampMinFirst(s.x + increment, zoomMin, zoomMax),
                              clampMinFirst(s.y + increment, zoomMin, zoomMax), 0});
}
