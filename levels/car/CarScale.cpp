#include "levels/car/CarScale.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(CarScale);

vx::Static<bool> CarScale::t("CarScale.t", false);

namespace {

// Below the minimum gives the minimum, else above the maximum the maximum.
float clampMinFirst(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

void CarScale::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!(zoomMin > 0))
    c.error("zoomMin", level + ": must be above 0 (a pinch would squeeze the car to nothing)");
  if (target < zoomMin) c.warning("target", level + ": below zoomMin, so the pinch never locks");
}

void CarScale::awake() {
  t = false;
}

void CarScale::update() {
  const vx::Input& in = engine().input();
  if (in.touchCount() != 2 || t) return;
  const vx::Touch& a = *in.touch(0);
  const vx::Touch& b = *in.touch(1);
  float current = (a.position - b.position).length();
  float earlier = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).length();
  float increment = (current - earlier) * 0.01f;
  vx::GameObject& car = gameObject();
  vx::Vec3 s = car.localScale();
  car.setLocalScale({clampMinFirst(s.x + increment, zoomMin, zoomMax),
                     clampMinFirst(s.y + increment, zoomMin, zoomMax), 0});
  if (car.localScale().x <= target) t = true;
}
