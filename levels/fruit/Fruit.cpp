/*
 * Counts taps, then swaps a sprite's picture, and from then on moves the object a little each
 * frame. The picture itself is the switch between the two stages: update compares it with `cut`
 * and needs no separate flag.
 */
#include "levels/fruit/Fruit.h"

#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(Fruit);

namespace {

// A straight step from `from` toward `to` of at most `step`, landing exactly on `to`.
vx::Vec3 stepToward(vx::Vec3 from, vx::Vec3 to, float step) {
  vx::Vec3 d = to - from;
  float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Also catches a distance of 0, which must not reach the division below.
  if (dist <= step) return to;
  return from + d * (step / dist);
}

}  // namespace

void Fruit::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (cut.name.empty()) c.error("cut", level + ": not set, the fruit could not be cut");
  if (!_spriteRenderer.rawBase())
    c.error("_spriteRenderer", level + ": not set, the fruit could not be cut");
}

void Fruit::onPointerDown() {
  // The count stops at 2, so the third tap and each later one take this branch.
  if (click == 2) {
    if (vx::SpriteRenderer* picture = _spriteRenderer.get()) picture->picture = cut;
  } else {
    ++click;
  }
}

void Fruit::update() {
  vx::SpriteRenderer* picture = _spriteRenderer.get();
  if (!picture || picture->picture != cut) return;
  vx::GameObject& o = gameObject();
  // A frame of 0.5 s gives a step of 5; with 20 units to go, the offset is scaled by 0.25.
  o.setLocalPosition(stepToward(o.localPosition(), target, 10 * engine().time().deltaTime));
}
