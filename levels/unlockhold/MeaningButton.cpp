/*
 * Passes its digit to WinMbLvl::ClickNumber on a press. The click plays first, and so sounds even
 * when the manager drops the digit, as it does with a full display.
 */
#include "levels/unlockhold/MeaningButton.h"

#include "engine/content/issues.h"

VX_REGISTER_COMPONENT(MeaningButton);

void MeaningButton::check(vx::ComponentCheck& c) const {
  if (!levelManager.rawBase()) c.error("levelManager", "is not set: the digit would go nowhere");
  if (_number < 0 || _number > 9) c.error("_number", "must be a digit, 0 to 9");
}

void MeaningButton::onPointerDown() {
  if (vx::AudioSource* a = audioSource.get()) a->play();
  if (WinMbLvl* m = levelManager.get()) m->ClickNumber(_number);
}
