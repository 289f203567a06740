/*
 * Applies a two-finger pinch to the car's scale each frame until the shared lock `t` is set.
 */
#include "levels/car/CarScale.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pinch.h"

VX_REGISTER_COMPONENT(CarScale);

vx::Static<bool> CarScale::t("CarScale.t", false);

void CarScale::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!(zoomMin > 0))
    c.error("zoomMin", level + ": must be above 0 (a pinch would squeeze the car to nothing)");
  // With zoomMin 0.5 and target 0.4, the scale stops at 0.5 and never gets down to the target.
  if (target < zoomMin) c.warning("target", level + ": below zoomMin, so the pinch never locks");
}

void CarScale::awake() {
  // The lock outlives the component, so one left from an earlier run would block the pinch from
  // the start.
  t = false;
}

void CarScale::update() {
  const vx::Input& in = engine().input();
  if (in.touchCount() != 2 || t) return;
  vx::GameObject& car = gameObject();
  car.setLocalScale(
      levels::pinchedScale(car.localScale(), levels::pinchIncrement(in), zoomMin, zoomMax));
  if (car.localScale().x <= target) t = true;
}
