#include "levels/answers/NoWinThisIsNotSalt.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoWinThisIsNotSalt);

void NoWinThisIsNotSalt::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoWinThisIsNotSalt::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
