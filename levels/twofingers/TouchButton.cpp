/*
 * Turns touch events into writes on the static flag that the subclass returns by reference, which
 * WinTuch::update reads to decide the win. Only a lift can fail, and only while WinTuch::t is
 * unset.
 */
#include "levels/twofingers/TouchButton.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/twofingers/WinTuch.h"

const vx::MethodList& TouchButton::methods() const {
  static const vx::MethodList m{
      vx::method("OnTouchDown", &TouchButton::OnTouchDown),
      vx::method("OnTouchUp", &TouchButton::OnTouchUp),
      vx::method("OnTouchExit", &TouchButton::OnTouchExit),
  };
  return m;
}

void TouchButton::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void TouchButton::OnTouchDown() {
  flag() = true;
}

void TouchButton::OnTouchUp() {
  flag() = false;
  // t stays set after the win, so lifting the two winning fingers spawns nothing.
  if (!WinTuch::t) levels::spawnAtPointer(*this, _prefabFalse);
}

void TouchButton::OnTouchExit() {
  flag() = false;
}
