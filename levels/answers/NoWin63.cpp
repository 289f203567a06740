#include "levels/answers/NoWin63.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoWin63);

void NoWin63::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoWin63::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
