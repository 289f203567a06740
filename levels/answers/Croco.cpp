#include "levels/answers/Croco.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Croco);

void Croco::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void Croco::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
