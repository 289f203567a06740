#include "levels/answers/NoColorWhite.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoColorWhite);

void NoColorWhite::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

const vx::MethodList& NoColorWhite::methods() const {
  static const vx::MethodList m{vx::method("OnDown", &NoColorWhite::OnDown)};
  return m;
}

void NoColorWhite::OnDown() {
  levels::wrongAnswer(*this, _prefabFalse);
}
