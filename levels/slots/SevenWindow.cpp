/*
 * Trigger callbacks write the window's flag directly; sevens are not counted, so one leaving
 * clears it even if another remains.
 */
#include "levels/slots/SevenWindow.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

void SevenWindow::onTriggerStay2D(vx::Collider2D& other) {
  if (other.gameObject().tag() == "7") flag_ = 1;
}

void SevenWindow::onTriggerExit2D(vx::Collider2D& other) {
  if (other.gameObject().tag() == "7") flag_ = 0;
}
