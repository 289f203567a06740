#include "levels/answers/NoWinBoll.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoWinBoll);

void NoWinBoll::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoWinBoll::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
