/*
 * Keeps four things in step: the static Condition, its stored value, the switch's mark and the
 * consent pair sent out. At start the first-entry key decides about the panels, then the stored
 * answer is loaded and applied through ConditionStart, which the settings toggle also ends in. The
 * age answer sends and saves its own result, then moves on to the policy panel, whose close button
 * stores the first-entry key.
 */
#include "settings/AgeAndPolicy.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "settings/consent.h"

VX_REGISTER_COMPONENT(AgeAndPolicy);

vx::Static<int> AgeAndPolicy::Condition{"AgeAndPolicy.Condition", 0};
vx::Static<int> AgeAndPolicy::firstEntry{"AgeAndPolicy.firstEntry", 0};

const vx::MethodList& AgeAndPolicy::methods() const {
  static const vx::MethodList m{
      vx::method("ButtonAge", &AgeAndPolicy::ButtonAge),
      vx::method("ButtonCondition", &AgeAndPolicy::ButtonCondition),
      vx::method("ButtonClosePolicyPanel", &AgeAndPolicy::ButtonClosePolicyPanel)};
  return m;
}

void AgeAndPolicy::check(vx::ComponentCheck& c) const {
  const char* names[] = {"_panelAge", "_panelPolicy", "_panelAgePolicy"};
  const vx::ObjRef* refs[] = {&_panelAge, &_panelPolicy, &_panelAgePolicy};
  for (int i = 0; i < 3; ++i)
    if (!refs[i]->raw()) c.error(names[i], "is not set");
  if (!imageSprite.rawBase()) c.error("imageSprite", "is not set");
  game::requireStartsWithScene(c, *this);
}

void AgeAndPolicy::showMark(bool on) {
  if (vx::Image* im = imageSprite.get()) im->setEnabled(on);
}

void AgeAndPolicy::start() {
  const vx::Prefs& prefs = engine().prefs();
  // The key's presence decides, not its value.
  if (prefs.hasKey(keys::FirstEntry)) {
    if (vx::GameObject* p = _panelAgePolicy.get()) p->setActive(false);
  } else if (vx::GameObject* p = _panelAge.get()) {
    if (vx::GameObject* all = _panelAgePolicy.get()) all->setActive(true);
    p->setActive(true);
  }
  // Loaded before ConditionStart, which reads Condition for both the mark and the consent.
  if (prefs.hasKey(keys::Condition)) Condition = prefs.getInt(keys::Condition);
  ConditionStart();
}

void AgeAndPolicy::ConditionStart() {
  showMark(Condition != 0);
  // With no answer stored the player may be a child: restricted until the question is answered.
  consent::send(engine(), Condition != 0 || !engine().prefs().hasKey(keys::Condition));
}

// The flag is inverted on its way in: true (13 or older) stores 0, hides the mark and sends "not
// restricted".
void AgeAndPolicy::ButtonAge(bool condition) {
  showMark(!condition);
  Condition = condition ? 0 : 1;
  consent::send(engine(), !condition);
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::Condition, Condition);
  prefs.flush();
  ButtonCloseAgePanel();
}

void AgeAndPolicy::ButtonCondition() {
  Condition = Condition == 0 ? 1 : 0;
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::Condition, Condition);
  prefs.flush();
  // Runs after the key is stored. Without the key ConditionStart sends "restricted" whatever
  // Condition says, so a first toggle to 0 would have no effect on the consent.
  ConditionStart();
}

void AgeAndPolicy::ButtonClosePolicyPanel() {
  firstEntry = 1;
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::FirstEntry, 1);
  prefs.flush();
  if (vx::GameObject* p = _panelPolicy.get()) p->setActive(false);
}

// Answering the age question leads straight to the policy notice.
void AgeAndPolicy::ButtonCloseAgePanel() {
  if (vx::GameObject* p = _panelAge.get()) p->setActive(false);
  if (vx::GameObject* p = _panelPolicy.get()) p->setActive(true);
}
