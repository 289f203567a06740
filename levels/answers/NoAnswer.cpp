#include "levels/answers/NoAnswer.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoAnswer);

void NoAnswer::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoAnswer::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
