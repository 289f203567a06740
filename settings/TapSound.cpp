/*
 * Polls the pointer in update() and answers a press with normal time scale, then the click.
 */
#include "settings/TapSound.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "game/start_checks.h"

VX_REGISTER_COMPONENT(TapSound);

void TapSound::check(vx::ComponentCheck& c) const {
  if (!_audioSource.rawBase()) c.error("_audioSource", "is not set");
  game::requireStartsWithScene(c, *this);
}

void TapSound::update() {
  if (!engine().input().pointerWentDown()) return;
  // Comes before the source lookup, so speed is restored even without a source.
  engine().time().timeScale = 1;
  if (vx::AudioSource* a = _audioSource.get()) a->play();
}
