/*
 * Turns a trigger entry into one half of the win that WiNStiki judges; the shared flag doubles as
 * the latch.
 */
#include "levels/sticks/DeleteStick.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/sticks/WiNStiki.h"

VX_REGISTER_COMPONENT(DeleteStick);

void DeleteStick::check(vx::ComponentCheck& c) const {
  if (!parent.raw())
    c.error("parent", levels::levelOf(gameObject()) + ": not set, the match would stay in sight");
}

void DeleteStick::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Stick" || WiNStiki::isDeleteStick) return;
  WiNStiki::isDeleteStick = true;
  // What goes is `parent`, not `other`, whichever "Stick" arrived.
  engine().destroy(parent.get());
}
