/*
 * Answers a pointer release over a tube with a failure when Game::perenos is set and the first
 * four slots all show a named picture; it reads that state and changes none of it.
 */
#include "levels/tubes/NoF.h"

#include <string>

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/tubes/Game.h"

VX_REGISTER_COMPONENT(NoF);

void NoF::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (box.size() != 4)
    c.error("box", levels::levelOf(gameObject()) + ": " + std::to_string(box.size()) +
                       " slots, a tube has 4");
}

void NoF::onPointerUp() {
  // The size test keeps the loop's indices in range; a shorter list never fails a drop.
  if (!Game::perenos || box.size() < 4) return;
  for (size_t i = 0; i < 4; ++i) {
    const vx::SpriteRenderer* r = box[i];
    if (!r || r->picture.name.empty()) return;
  }
  levels::wrongAnswer(*this, _prefabFalse);
}
