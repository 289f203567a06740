/*
 * A press counter drives a one-way sequence: only the values 1 and 2 of `click` act, and nothing
 * here sets it back.
 */
#include "levels/stuckwindow/Windows.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Windows);

void Windows::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (!_window.raw())
    c.error("_window", levels::levelOf(gameObject()) + ": not set, nothing would open");
}

void Windows::onPointerDown() {
  ++click;
  if (click == 1) {
    if (vx::AudioSource* creak = _audioSource.get()) creak->play();
  } else if (click == 2) {
    // Window and sound are tested separately, so a missing one does not hold back the success
    // marker.
    if (vx::GameObject* open = _window.get()) open->setActive(true);
    if (vx::AudioSource* creak = _audioSource.get()) creak->play();
    levels::spawnAt(*this, _prefabTrue, {38, -38, 0});
  }
}
