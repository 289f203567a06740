/*
 * Each drag event resizes the bracket and turns it a little; touching its spot passes the arrival
 * to the shared bracketArrived.
 */
#include "levels/brackets/Bracket2.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/brackets/bracket_arrival.h"
#include "levels/common/angles.h"

VX_REGISTER_COMPONENT(Bracket2);

void Bracket2::check(vx::ComponentCheck& c) const {
  levels::checkBracket(c, *this, bracketTrue, manager);
}

void Bracket2::onPointerDrag() {
  vx::GameObject& o = gameObject();
  o.setLocalScale({1, 1, 0});
  // The steps shrink as the rest does: at 1/60 s a frame, from 0 the first adds 9.6 degrees, the
  // next about 9.1.
  o.setRotation(levels::easeTurnToward(o.rotation(), target, 3.2f * engine().time().deltaTime));
}

void Bracket2::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "1Brac") return;
  levels::bracketArrived(*this, bracketTrue, manager, &ManagerLevel34::bracket1IsCorrect);
}
