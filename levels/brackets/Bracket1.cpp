/*
 * Turns a press into a resize and a trigger contact into an arrival, which it hands to the shared
 * bracketArrived.
 */
#include "levels/brackets/Bracket1.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/brackets/bracket_arrival.h"

VX_REGISTER_COMPONENT(Bracket1);

void Bracket1::check(vx::ComponentCheck& c) const {
  levels::checkBracket(c, *this, bracketTrue, manager);
}

void Bracket1::onPointerDown() {
  gameObject().setLocalScale({1, 1, 0});
}

void Bracket1::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "2Brac") return;
  // The flag follows the number in the spot's tag, not this class's number.
  levels::bracketArrived(*this, bracketTrue, manager, &ManagerLevel34::bracket2IsCorrect);
}
