/*
 * Adds a text field to the inherited wrong answer, both in the content check and on the press.
 */
#include "levels/answers/NoAnswerX.h"

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(NoAnswerX);

void NoAnswerX::check(vx::ComponentCheck& c) const {
  AnswerTap::check(c);
  // Reported here because a press without the field would skip the clearing silently.
  if (!textik.rawBase()) c.error("textik", levels::levelOf(gameObject()) + ": not set");
}

void NoAnswerX::onPointerDown() {
  AnswerTap::onPointerDown();
  if (vx::InputField* f = textik.get()) f->setText("");
}
