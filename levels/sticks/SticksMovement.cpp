/*
 * Sets the flag that WiNStiki polls; being static, it makes one arrival block every other
 * SticksMovement as well.
 */
#include "levels/sticks/SticksMovement.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/sticks/WiNStiki.h"

VX_REGISTER_COMPONENT(SticksMovement);

void SticksMovement::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "wall" || WiNStiki::idMovedStick) return;
  WiNStiki::idMovedStick = true;
  engine().destroy(&gameObject());
}
