/*
 * Press and enter each start a hold() routine; release and leave both go through endHold(), which
 * cancels the waits and decides whether the lift was a failure. The two sides share `holding_` and
 * `t`.
 */
#include "levels/lamp/WinLamp.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinLamp);

void WinLamp::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", level + ": not set");
  if (!_camera.rawBase()) c.error("_camera", level + ": not set");
  if (OffLamp.name.empty()) c.error("OffLamp", level + ": no picture of the bulb switched off");
  // Negating >= instead of testing < 0 reports NaN as well.
  if (!(TimeLamp >= 0)) c.error("TimeLamp", level + ": must not be negative");
}

void WinLamp::onPointerDown() {
  startHold();
}
void WinLamp::onPointerEnter() {
  startHold();
}
void WinLamp::onPointerUp() {
  endHold();
}
void WinLamp::onPointerExit() {
  endHold();
}

void WinLamp::startHold() {
  holding_ = true;
  startRoutine(hold());
}

void WinLamp::endHold() {
  stopAllRoutines();
  // The first of release and leave clears the flag, so the second returns here.
  if (!holding_) return;
  holding_ = false;
  if (!t) levels::spawnAtPointer(*this, _prefabFalse);
}

vx::Routine WinLamp::hold() {
  co_await vx::WaitSeconds{TimeLamp};
  // When two waits run, the first to finish sets `t` and the other ends here.
  if (t) co_return;
  if (vx::SpriteRenderer* r = _spriteRenderer.get()) r->picture = OffLamp;
  if (vx::Camera* cam = _camera.get()) cam->background = kDusk;
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
