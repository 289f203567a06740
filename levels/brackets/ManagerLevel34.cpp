/*
 * Spawns the success marker only if both flags are already set, so a caller must set its own
 * before calling Examination.
 */
#include "levels/brackets/ManagerLevel34.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ManagerLevel34);

void ManagerLevel34::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void ManagerLevel34::Examination() {
  if (bracket1IsCorrect && bracket2IsCorrect) levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
}
