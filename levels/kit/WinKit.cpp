/*
 * The collision and the press meet in the renderer's picture: the hit writes `boxkitYes` there and
 * the press reads it back to tell an opened box from a taped one. There is no separate opened
 * flag, so changing that picture elsewhere changes how presses are judged.
 */
#include "levels/kit/WinKit.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinKit);

void WinKit::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", level + ": not set");
  if (boxkitYes.name.empty()) c.error("boxkitYes", level + ": no picture of the opened box");
}

void WinKit::onCollisionEnter2D(const vx::Collision2D& collision) {
  if (!collision.gameObject || collision.gameObject->tag() != "shaker") return;
  if (vx::SpriteRenderer* r = _spriteRenderer.get()) r->picture = boxkitYes;
}

void WinKit::onPointerDown() {
  vx::SpriteRenderer* r = _spriteRenderer.get();
  // A renderer that does not resolve also counts as taped and fails the press.
  if (!r || r->picture != boxkitYes) {
    levels::spawnAtPointer(*this, _prefabFalse);
    return;
  }
  if (t) return;
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
