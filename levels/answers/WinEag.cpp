#include "levels/answers/WinEag.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinEag);

void WinEag::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinEag::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
