/*
 * The press handler activates the first child of its object and does nothing without one; the
 * content check reports that missing child as an error.
 */
#include "levels/window/WindActive.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(WindActive);

void WindActive::check(vx::ComponentCheck& c) const {
  if (object() && !gameObject().child(0))
    c.error("", levels::levelOf(gameObject()) + ": the window has no room (first child) to show");
}

void WindActive::onPointerDown() {
  if (vx::GameObject* room = gameObject().child(0)) room->setActive(true);
}
