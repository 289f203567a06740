/*
 * Swaps two pictures when an object tagged exactly "dot" enters the trigger.
 */
#include "levels/pictureswap/TrigNizCart.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

VX_REGISTER_COMPONENT(TrigNizCart);

void TrigNizCart::check(vx::ComponentCheck& c) const {
  if (!picture1.raw()) c.error("picture1", "is not set: nothing would be hidden");
  if (!picture2.raw()) c.error("picture2", "is not set: nothing would be shown");
}

void TrigNizCart::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "dot") return;
  // Each reference is resolved separately, so a missing one does not stop the other half; no flag
  // is kept, so later arrivals set both again.
  if (vx::GameObject* p = picture1.get()) p->setActive(false);
  if (vx::GameObject* p = picture2.get()) p->setActive(true);
}
