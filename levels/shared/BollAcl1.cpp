#include "levels/shared/BollAcl1.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(BollAcl1);

void BollAcl1::check(vx::ComponentCheck& c) const {
  if (!getComponent<vx::Rigidbody2D>())
    c.error("rB", levels::levelOf(gameObject()) + ": the object has no Rigidbody2D to tilt");
}

void BollAcl1::start() {
  rB = getComponent<vx::Rigidbody2D>();
}

void BollAcl1::fixedUpdate() {
  vx::Vec3 a = engine().input().acceleration();
  if (vx::Rigidbody2D* body = rB.get()) body->addImpulse({a.x * 35, a.y * 35});
}
