/*
 * Pointer events start and stop the melt() wait, which ends by swapping the flake's picture. The
 * trigger handler reads that picture to decide whether the object is a drop that can fall into the
 * glass.
 */
#include "levels/snow/MeltingSnowflakesOne.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(MeltingSnowflakesOne);

void MeltingSnowflakesOne::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", level + ": not set");
  if (_drop.name.empty()) c.error("_drop", level + ": no picture of the melted drop");
  if (!_audioSource.rawBase()) c.error("_audioSource", level + ": not set (the drop's sound)");
  if (!winSnow.rawBase()) c.error("winSnow", level + ": not set (the glass)");
  // Written as a negated comparison so that NaN is reported too.
  if (!(TimeSnow >= 0)) c.error("TimeSnow", level + ": must not be negative");
}

void MeltingSnowflakesOne::onPointerDown() {
  startRoutine(melt());
}
void MeltingSnowflakesOne::onPointerEnter() {
  startRoutine(melt());
}
void MeltingSnowflakesOne::onPointerUp() {
  stopAllRoutines();
}
void MeltingSnowflakesOne::onPointerExit() {
  stopAllRoutines();
}

vx::Routine MeltingSnowflakesOne::melt() {
  co_await vx::WaitSeconds{TimeSnow};
  // Entering and then pressing can leave two waits running; the second to finish just sets the
  // same picture again.
  if (vx::SpriteRenderer* r = _spriteRenderer.get()) r->picture = _drop;
}

// The displayed picture is itself the state, so a flake without a renderer never counts as melted.
bool MeltingSnowflakesOne::melted() const {
  vx::SpriteRenderer* r = _spriteRenderer.get();
  return r && r->picture == _drop;
}

void MeltingSnowflakesOne::onTriggerStay2D(vx::Collider2D& other) {
  if (poured_ || other.gameObject().tag() != "Glass" || !melted()) return;
  // Set before anything else, so that further overlap reports ahead of the removal return early
  // instead of counting the drop again.
  poured_ = true;
  if (vx::AudioSource* a = _audioSource.get()) a->play();
  if (WinSnow* glass = winSnow.get()) glass->SkinChangedGlass();
  engine().destroy(&gameObject());
}
