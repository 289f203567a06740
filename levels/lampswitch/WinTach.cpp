#include "levels/lampswitch/WinTach.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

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
}

bool WinTach::bigEnough() const {
  return gameObject().localScale().y >= 2;
}

void WinTach::lightUp() {
  levels::spawnAtPointer(*this, _prefabTrue);
  show(spriteRendererLamp, _on);
  t = true;
}

void WinTach::onPointerUp() {
  if (t) return;
  if (isIncluded) {
    show(spriteRendererKey, _falseKey);
    show(spriteRendererLamp, _off);
    isIncluded = false;
    return;
  }
  if (bigEnough()) lightUp();
  show(spriteRendererKey, _trueKey);
  isIncluded = true;
}

void WinTach::update() {
  if (bigEnough() && !t && isIncluded) lightUp();
}
