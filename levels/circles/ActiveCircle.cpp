/*
 * Each tap raises the shared count, and the value read before the raise decides whether the circle
 * lights: 0 and 1 do, 2 and above do not.
 */
#include "levels/circles/ActiveCircle.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(ActiveCircle);

vx::Static<int> ActiveCircle::quantityOver{"ActiveCircle.quantityOver", 0};

void ActiveCircle::check(vx::ComponentCheck& c) const {
  if (!getComponent<vx::SpriteRenderer>())
    c.error("spriteRenderer", levels::levelOf(gameObject()) + ": the circle has no renderer");
}

void ActiveCircle::start() {
  // The count is static, so a value from an earlier scene would otherwise remain.
  quantityOver = 0;
  spriteRenderer = getComponent<vx::SpriteRenderer>();
}

void ActiveCircle::onPointerDown() {
  int q = quantityOver;
  quantityOver = q + 1;
  if (q != 0 && q != 1) return;
  if (vx::SpriteRenderer* r = spriteRenderer.get()) r->setEnabled(true);
}
