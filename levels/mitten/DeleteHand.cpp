/*
 * Matches the entering object's tag exactly, case included, and switches one referenced object
 * off; nothing here switches it on again.
 */
#include "levels/mitten/DeleteHand.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(DeleteHand);

void DeleteHand::check(vx::ComponentCheck& c) const {
  if (!hand.raw()) c.error("hand", levels::levelOf(gameObject()) + ": not set");
  if (tagHand.empty())
    c.error("tagHand", levels::levelOf(gameObject()) + ": empty, so nothing could enter");
}

void DeleteHand::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != tagHand) return;
  // A reference that resolves to null is skipped; a repeated entry just sets the same inactive
  // state again.
  if (vx::GameObject* h = hand.get()) h->setActive(false);
}
