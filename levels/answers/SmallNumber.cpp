#include "levels/answers/SmallNumber.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(SmallNumber);

void SmallNumber::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void SmallNumber::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
