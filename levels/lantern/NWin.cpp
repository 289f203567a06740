/*
 * Reads the static flag that WinEags sets on success, so the order of toy and dinosaur presses
 * decides the outcome.
 */
#include "levels/lantern/NWin.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/lantern/WinEags.h"

VX_REGISTER_COMPONENT(NWin);

void NWin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NWin::onPointerUp() {
  if (!WinEags::t) levels::wrongAnswer(*this, _prefabFalse);
}
