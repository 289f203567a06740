#include "levels/answers/NoInfin.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoInfin);

void NoInfin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoInfin::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
