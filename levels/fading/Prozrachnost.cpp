/*
 * Counts presses in i and derives the flame's alpha from that count, not from the current colour,
 * so each press sets an exact value. Tool arrivals are judged by tag alone and neither read nor
 * change the count.
 */
#include "levels/fading/Prozrachnost.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Prozrachnost);

void Prozrachnost::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!_spriteRenderer.rawBase())
    c.error("_spriteRenderer", levels::levelOf(gameObject()) + ": not set, nothing would fade");
}

void Prozrachnost::onPointerDown() {
  ++i;
  if (i > 4) return;
  // Without a picture the presses still count, and the fourth still wins.
  if (vx::SpriteRenderer* picture = _spriteRenderer.get())
    picture->color = {1, 1, 1, 1 - 0.25f * static_cast<float>(i)};
  // i keeps growing past 4, so this equality holds for one press only.
  if (i == 4) levels::spawnAtPointer(*this, _prefabTrue);
}

void Prozrachnost::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "Bowater" || tag == "Extin" || tag == "Canister")
    levels::spawnAtPointer(*this, _prefabFalse);
}
