#include "levels/answers/Lot.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Lot);

void Lot::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void Lot::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
