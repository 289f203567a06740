#include "levels/answers/NoLot.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoLot);

void NoLot::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoLot::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
