/*
 * Sets the subclass's flag on each stay event, so a star still inside restores it after another's
 * exit.
 */
#include "levels/comet/GoalArea.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

void GoalArea::onTriggerStay2D(vx::Collider2D& other) {
  if (other.gameObject().tag() == "Win") flag() = true;
}

void GoalArea::onTriggerExit2D(vx::Collider2D& other) {
  if (other.gameObject().tag() == "Win") flag() = false;
}
