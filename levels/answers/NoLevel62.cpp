#include "levels/answers/NoLevel62.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoLevel62);

void NoLevel62::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoLevel62::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
