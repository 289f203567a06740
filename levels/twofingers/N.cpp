/*
 * Spawns a failure on pointer release while WinTuch's shared flag t is unset, so releases after
 * the win cost nothing.
 */
#include "levels/twofingers/N.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/twofingers/WinTuch.h"

VX_REGISTER_COMPONENT(N);

void N::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void N::onPointerUp() {
  if (!WinTuch::t) levels::wrongAnswer(*this, _prefabFalse);
}
