/*
 * Signals success on a matching contact, with `t` as the latch that makes every later one return
 * early.
 */
#include "levels/roll/WinGameNin.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinGameNin);

void WinGameNin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinGameNin::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "dot" || t) return;
  // `Coort` is optional: check() does not ask for it and null is skipped.
  if (vx::GameObject* hint = Coort.get()) hint->setActive(false);
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}
