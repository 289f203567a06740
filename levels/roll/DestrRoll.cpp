/*
 * Swaps two objects by setting both active states outright, not toggling them, so repeated
 * arrivals end the same way.
 */
#include "levels/roll/DestrRoll.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(DestrRoll);

void DestrRoll::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!Roll.raw()) c.error("Roll", level + ": not set, the scroll would never unroll");
  if (!UrovenNiz.raw()) c.error("UrovenNiz", level + ": not set, the scroll would never unroll");
}

void DestrRoll::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Finish") return;
  // Each reference is tested alone, so a missing one does not stop the other switch.
  if (vx::GameObject* rolled = Roll.get()) rolled->setActive(false);
  if (vx::GameObject* open = UrovenNiz.get()) open->setActive(true);
}
