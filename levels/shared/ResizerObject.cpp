/*
 * Each frame the pinch becomes a scale increment, Zoom applies it within the limits, and the
 * result is tested against target to set t.
 */
#include "levels/shared/ResizerObject.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"
#include "levels/common/pinch.h"

VX_REGISTER_COMPONENT(ResizerObject);

void ResizerObject::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  // Written as a negation so that NaN is rejected as well.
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
  Zoom(levels::pinchIncrement(in));
  // The test follows the clamp, so a target equal to zoomMax can still be reached. From scale 1, a
  // 250 pixel spread gives 3.5.
  if (gameObject().localScale().x >= target) t = true;
}

void ResizerObject::Zoom(float increment) {
  gameObject().setLocalScale(
      levels::pinchedScale(gameObject().localScale(), increment, zoomMin, zoomMax));
}
