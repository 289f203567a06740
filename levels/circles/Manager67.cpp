/*
 * Polls the tap count that the circles raise and judges a pair in the frame where it finds exactly
 * 2. A win sets t, which ends judging; a failure parks the count at kDarkening and schedules Inv,
 * which darkens the circles and returns the count to 0.
 */
#include "levels/circles/Manager67.h"

#include "engine/content/issues.h"
#include "levels/circles/ActiveCircle.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Manager67);

void Manager67::fields(vx::FieldVisitor& f) {
  f("spriteRenderersCircle", spriteRenderersCircle);
  f("_prefabTrue", _prefabTrue);
  f("_prefabFalse", _prefabFalse);
}

const vx::MethodList& Manager67::methods() const {
  static const vx::MethodList m{vx::method("Inv", &Manager67::Inv)};
  return m;
}

void Manager67::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  // kRight is the larger index, so a size of 15 or more covers both lookups in update.
  if (spriteRenderersCircle.size() <= static_cast<size_t>(kRight)) {
    c.error("spriteRenderersCircle", levels::levelOf(gameObject()) + ": needs at least " +
                                         std::to_string(kRight + 1) + " circles, has " +
                                         std::to_string(spriteRenderersCircle.size()));
    return;
  }
  for (size_t k = 0; k < spriteRenderersCircle.size(); ++k)
    if (!spriteRenderersCircle.items[k].rawBase())
      c.error("spriteRenderersCircle",
              levels::levelOf(gameObject()) + ": entry " + std::to_string(k) + " is not set");
}

bool Manager67::lit(int index) const {
  vx::SpriteRenderer* r = spriteRenderersCircle[static_cast<size_t>(index)];
  return r && r->enabled();
}

void Manager67::update() {
  if (ActiveCircle::quantityOver != 2 || t) return;
  // Lit renderers are tested, not tap order, so 14 then 6 wins, while 6 tapped twice leaves 14
  // dark and fails.
  if (lit(kLeft) && lit(kRight)) {
    levels::spawnAtPointer(*this, _prefabTrue);
    t = true;
    return;
  }
  levels::spawnAtPointer(*this, _prefabFalse);
  invoke("Inv", 0.5f);
  // Moves the count off 2, or the next frame would judge the same pair again; taps meanwhile make
  // it 1001, 1002 and so on.
  ActiveCircle::quantityOver = kDarkening;
}

void Manager67::Inv() {
  for (auto& r : spriteRenderersCircle.items)
    if (vx::SpriteRenderer* s = r.get()) s->setEnabled(false);
  ActiveCircle::quantityOver = 0;
}
