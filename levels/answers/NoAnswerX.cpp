#include "levels/answers/NoAnswerX.h"

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoAnswerX);

void NoAnswerX::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!textik.rawBase()) c.error("textik", levels::levelOf(gameObject()) + ": not set");
}

void NoAnswerX::onPointerDown() {
  levels::wrongAnswer(*this, _prefabFalse);
  if (vx::InputField* f = textik.get()) f->setText("");
}
