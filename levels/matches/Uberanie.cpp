/*
 * Each press that hides a match also lowers the shared counter that UslPalkiWin::update() polls.
 */
#include "levels/matches/Uberanie.h"

#include "engine/core/object.h"
#include "levels/matches/UslPalkiWin.h"

VX_REGISTER_COMPONENT(Uberanie);

void Uberanie::onPointerDown() {
  if (UslPalkiWin::pop <= 0) return;
  gameObject().setActive(false);
  UslPalkiWin::pop = UslPalkiWin::pop - 1;
}
