#include "levels/answers/NoWinEag.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoWinEag);

void NoWinEag::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoWinEag::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
