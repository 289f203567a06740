#include "levels/answers/NoCroco.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoCroco);

void NoCroco::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoCroco::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
