#include "levels/shared/MoveGlass.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(MoveGlass);

void MoveGlass::check(vx::ComponentCheck& c) const {
  if (!getComponent<vx::Rigidbody2D>())
    c.error("rB", levels::levelOf(gameObject()) + ": the object has no Rigidbody2D to tilt");
}

void MoveGlass::start() {
  rB = getComponent<vx::Rigidbody2D>();
}

void MoveGlass::fixedUpdate() {
  vx::Vec3 a = engine().input().acceleration();
  if (vx::Rigidbody2D* body = rB.get()) body->addImpulse({a.x * 15, a.y * 15});
}
