#include "levels/answers/WinTextButton.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinTextButton);

void WinTextButton::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinTextButton::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
