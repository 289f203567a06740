#include "levels/answers/Panda.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Panda);

void Panda::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void Panda::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
