/*
 * Steers the body in the physics step and finishes from the trigger callback, with t as the latch.
 */
#include "levels/shared/BollAcl.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(BollAcl);

void BollAcl::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_truePrefab", _truePrefab);
  // Nothing fetches the body: the scene sets it.
  if (!rB.rawBase())
    c.error("rB", levels::levelOf(gameObject()) + ": not set, the ball would not roll");
}

void BollAcl::fixedUpdate() {
  vx::Vec3 a = engine().input().acceleration();
  // A tilt of 0.5 g along x gives 10 units a second; z is ignored.
  if (vx::Rigidbody2D* body = rB.get()) body->setVelocity({a.x * 20, a.y * 20});
}

void BollAcl::onTriggerStay2D(vx::Collider2D& other) {
  // The latch keeps a further callback, such as one from a second overlapping hole, from spawning
  // another marker.
  if (other.gameObject().tag() != "Hole" || t) return;
  levels::spawnAt(*this, _truePrefab, {0, 0, 0});
  gameObject().setActive(false);
  t = true;
}
