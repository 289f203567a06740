#include "levels/answers/NoTablo.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoTablo);

void NoTablo::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoTablo::onPointerUpAsButton() {
  levels::wrongAnswer(*this, _prefabFalse);
}
