#include "levels/tubes/Game.h"

#include <string>

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Game);

vx::Static<bool> Game::perenos{"Game.perenos", false};
vx::Static<int> Game::chvet{"Game.chvet", 0};

void Game::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (objwinbox.size() < 11)
    c.error("objwinbox", levels::levelOf(gameObject()) + ": " + std::to_string(objwinbox.size()) +
                             " slots, the test reads 11");
}

void Game::start() {
  chvet = 0;
  perenos = false;
}

bool Game::sorted() const {
  // A ball in the hand is on no slot: tubes 1 and 2 full with the carried colour on top of three
  // of another would match the slots, so nothing counts as sorted until the ball is put down.
  if (perenos || objwinbox.size() < 11) return false;
  auto shows = [this](size_t i) -> const vx::Picture* {
    const vx::SpriteRenderer* r = objwinbox[i];
    return r ? &r->picture : nullptr;
  };
  auto same = [&](size_t a, size_t b) {
    const vx::Picture *pa = shows(a), *pb = shows(b);
    return pa && pb && *pa == *pb;
  };
  auto empty = [&](size_t i) {
    const vx::Picture* p = shows(i);
    return p && p->name.empty();
  };
  for (size_t g = 0; g < 9; g += 3)
    if (!same(g, g + 1) || !same(g, g + 2)) return false;
  return empty(9) && empty(10);
}

void Game::update() {
  if (Us || !sorted()) return;
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  Us = true;
}
