#include "levels/answers/WordBoll.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WordBoll);

void WordBoll::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WordBoll::onPointerDown() {
  levels::rightAnswer(*this, _prefabTrue, t);
}
