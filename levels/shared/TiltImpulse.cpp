/*
 * The body is fetched once in start and used in each physics step; without one, fixedUpdate does
 * nothing.
 */
#include "levels/shared/TiltImpulse.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"

void TiltImpulse::check(vx::ComponentCheck& c) const {
  if (!getComponent<vx::Rigidbody2D>())
    c.error("rB", levels::levelOf(gameObject()) + ": the object has no Rigidbody2D to tilt");
}

void TiltImpulse::start() {
  rB = getComponent<vx::Rigidbody2D>();
}

void TiltImpulse::fixedUpdate() {
  vx::Vec3 a = engine().input().acceleration();
  // At strength 35, a tilt of 0.2 g adds an impulse of 7 per step.
  if (vx::Rigidbody2D* body = rB.get()) body->addImpulse({a.x * perG_, a.y * perG_});
}
