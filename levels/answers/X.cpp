#include "levels/answers/X.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(X);

void X::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void X::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
