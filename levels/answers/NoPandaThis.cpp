#include "levels/answers/NoPandaThis.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoPandaThis);

void NoPandaThis::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoPandaThis::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
