/*
 * Each pointer handler and OnDown answers only when on_ names its own event, so one kind of event
 * leads to answer(), which hands the spawn to the shared level helpers.
 */
#include "levels/answers/AnswerTap.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

void AnswerTap::fields(vx::FieldVisitor& f) {
  f(templateField(), prefab_);
}

const vx::MethodList& AnswerTap::methods() const {
  // Listed only for InterfacePress; a call by name to OnDown on another answer finds no method and
  // fails.
  static const vx::MethodList bound{vx::method("OnDown", &AnswerTap::OnDown)};
  return on_ == On::InterfacePress ? bound : Component::methods();
}

void AnswerTap::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, templateField(), prefab_);
}

void AnswerTap::onPointerDown() {
  if (on_ == On::Press) answer();
}
void AnswerTap::onPointerUp() {
  if (on_ == On::Release) answer();
}
void AnswerTap::onPointerUpAsButton() {
  if (on_ == On::ReleaseOver) answer();
}
void AnswerTap::OnDown() {
  if (on_ == On::InterfacePress) answer();
}

void AnswerTap::answer() {
  // Only the right branch passes answered_, the guard against a second success; a wrong answer
  // keeps no state.
  if (right_)
    levels::rightAnswer(*this, prefab_, answered_);
  else
    levels::wrongAnswer(*this, prefab_);
}
