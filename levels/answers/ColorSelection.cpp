#include "levels/answers/ColorSelection.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ColorSelection);

void ColorSelection::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

const vx::MethodList& ColorSelection::methods() const {
  static const vx::MethodList m{vx::method("OnDown", &ColorSelection::OnDown)};
  return m;
}

void ColorSelection::OnDown() {
  levels::rightAnswer(*this, _prefabTrue, firstClick);
}
