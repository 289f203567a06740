#include "levels/answers/YesWin63.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(YesWin63);

void YesWin63::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void YesWin63::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, firstClick);
}
