#include "levels/answers/WinLevel62.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinLevel62);

void WinLevel62::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinLevel62::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, firstClick);
}
