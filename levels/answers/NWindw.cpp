#include "levels/answers/NWindw.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NWindw);

void NWindw::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NWindw::onPointerUp() {
  levels::wrongAnswer(*this, _prefabFalse);
}
