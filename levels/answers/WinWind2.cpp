#include "levels/answers/WinWind2.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinWind2);

void WinWind2::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinWind2::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
