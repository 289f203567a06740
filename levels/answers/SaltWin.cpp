#include "levels/answers/SaltWin.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(SaltWin);

void SaltWin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void SaltWin::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
