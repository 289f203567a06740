#include "levels/answers/NBx.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NBx);

void NBx::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NBx::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
