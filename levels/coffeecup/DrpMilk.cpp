/*
 * Reuses one drop object for every tap: awake() records its place, a tap shows it, and update()
 * hides it once it leaves the view.
 */
#include "levels/coffeecup/DrpMilk.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/view_bounds.h"

VX_REGISTER_COMPONENT(DrpMilk);

void DrpMilk::check(vx::ComponentCheck& c) const {
  if (!dropMilk.raw()) c.error("dropMilk", "is not set: the carton would pour nothing");
}

void DrpMilk::awake() {
  if (vx::GameObject* drop = dropMilk.get()) start_ = drop->localPosition();
}

void DrpMilk::onPointerDown() {
  vx::GameObject* drop = dropMilk.get();
  // A drop still falling blocks further taps, and a destroyed one ends them.
  if (!drop || drop->activeSelf()) return;
  putBack(*drop);
  drop->setActive(true);
}

void DrpMilk::update() {
  vx::GameObject* drop = dropMilk.get();
  if (!drop) return;
  if (drop->live() && levels::outsideView(engine(), drop->position(), 5)) drop->setActive(false);
  // Also catches a drop hidden from elsewhere, such as by the cup.
  if (!drop->activeSelf() && drop->localPosition() != start_) putBack(*drop);
}

void DrpMilk::putBack(vx::GameObject& drop) const {
  drop.setLocalPosition(start_);
  // Without this the drop would start with the speed of its last fall.
  if (auto* body = drop.getComponent<vx::Rigidbody2D>()) body->setVelocity({0, 0});
}
