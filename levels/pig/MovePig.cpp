/*
 * Answers a release with a failure while the shared flag WinSvin::h is false; WinSvin raises it on
 * trigger entry and clears it in start.
 */
#include "levels/pig/MovePig.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/pig/WinSvin.h"

VX_REGISTER_COMPONENT(MovePig);

void MovePig::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void MovePig::onPointerUp() {
  if (!WinSvin::h) levels::wrongAnswer(*this, _prefabFalse);
}
