/*
 * Runs two separate inputs: typed digits fill the text slots, and a pointer hold runs a timed
 * coroutine. Press and entry both start a hold, release and exit both end it, and holding_ makes
 * each pair count once. When the timer runs out, t is set, and from then on digits and releases do
 * nothing.
 */
#include "levels/unlockhold/WinMbLvl.h"

#include <string>

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinMbLvl);

void WinMbLvl::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  const vx::CompRef<vx::Text>* slots[] = {&txt1, &txt2, &txt3, &txt4};
  const char* names[] = {"txt1", "txt2", "txt3", "txt4"};
  for (int i = 0; i < 4; ++i)
    if (!slots[i]->rawBase()) c.error(names[i], "is not set: the PIN display needs four slots");
  if (!_panelUnlock.raw()) c.error("_panelUnlock", "is not set: nothing would show the unlock");
  if (!(timeUnlock > 0)) c.error("timeUnlock", "must be more than 0 seconds");
}

void WinMbLvl::ClickNumber(int number) {
  if (t) return;
  vx::Text* slots[] = {txt1.get(), txt2.get(), txt3.get(), txt4.get()};
  for (int i = 0; i < 4; ++i) {
    vx::Text* slot = slots[i];
    if (!slot || !slot->text.empty()) continue;
    slot->text = std::to_string(number);
    // With 7, 0 and 3 shown, a 9 lands at index 3 and fails; a further digit finds no empty slot
    // and leaves the loop without effect.
    if (i == 3) levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
    return;
  }
}

void WinMbLvl::onPointerDown() {
  beginHold();
}
void WinMbLvl::onPointerEnter() {
  beginHold();
}
void WinMbLvl::onPointerUp() {
  endHold();
}
void WinMbLvl::onPointerExit() {
  endHold();
}

// A finger lands with a press and an entry in the same frame: one hold, one sound.
void WinMbLvl::beginHold() {
  // After the unlock endHold returns before clearing holding_, so this test also keeps a later
  // press from starting another hold.
  if (holding_) return;
  holding_ = true;
  startRoutine(unlockAfterHold());
  if (vx::AudioSource* a = audioSource.get()) a->play();
}

void WinMbLvl::endHold() {
  if (t || !holding_) return;
  holding_ = false;
  // Without this the timer of an abandoned hold would run on and unlock the phone.
  stopAllRoutines();
  levels::spawnAtPointer(*this, _prefabFalse);
}

vx::Routine WinMbLvl::unlockAfterHold() {
  co_await vx::WaitSeconds{timeUnlock};
  if (t) co_return;
  if (vx::GameObject* panel = _panelUnlock.get()) panel->setActive(true);
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
