/*
 * Two paths lead to lightUp(): the release that turns the switch on, and update() when the object
 * reaches the scale while already on. Both test `t`, which lightUp() sets, so the success is
 * spawned once.
 */
#include "levels/lampswitch/WinTach.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/shared/ResizerObject.h"

VX_REGISTER_COMPONENT(WinTach);

namespace {

void show(const vx::CompRef<vx::SpriteRenderer>& r, const vx::Picture& p) {
  if (vx::SpriteRenderer* picture = r.get()) picture->picture = p;
}

}  // namespace

void WinTach::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  std::string level = levels::levelOf(gameObject());
  if (!spriteRendererLamp.rawBase())
    c.error("spriteRendererLamp", level + ": not set, the lamp would not light");
  if (!spriteRendererKey.rawBase())
    c.error("spriteRendererKey", level + ": not set, the switch would not show its state");
  // A pinch that stops (target) or is clamped (zoomMax) below twice the size never makes it work.
  if (const ResizerObject* pinch = gameObject().getComponent<ResizerObject>())
    if (pinch->zoomMax < 2 || pinch->target < 2)
      c.error("ResizerObject",
              level + ": the switch's ResizerObject stops below scale 2, it could never work");
}

bool WinTach::bigEnough() const {
  // Only y is read and the bound is inclusive: 1.99 is too small, 2 is enough.
  return gameObject().localScale().y >= 2;
}

void WinTach::lightUp() {
  levels::spawnAtPointer(*this, _prefabTrue);
  show(spriteRendererLamp, _on);
  t = true;
}

void WinTach::onPointerUp() {
  if (t) return;
  // Turning off returns early, so a release on a switch that is on never reaches the size test.
  if (isIncluded) {
    show(spriteRendererKey, _falseKey);
    show(spriteRendererLamp, _off);
    isIncluded = false;
    return;
  }
  // At scale 2.2 this wins on the release itself; `t` is then set before `isIncluded`, so the next
  // update() does not win again.
  if (bigEnough()) lightUp();
  show(spriteRendererKey, _trueKey);
  isIncluded = true;
}

void WinTach::update() {
  if (bigEnough() && !t && isIncluded) lightUp();
}
