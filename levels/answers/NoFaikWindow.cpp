#include "levels/answers/NoFaikWindow.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoFaikWindow);

void NoFaikWindow::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoFaikWindow::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
