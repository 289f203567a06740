/*
 * Moves balls by changing pictures alone. A release lifts or drops depending on Game::perenos,
 * which is static so that a ball lifted from one tube can go into another; in between, its colour
 * is held as a number in Game::chvet.
 */
#include "levels/tubes/Container.h"

#include <string>

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"
#include "levels/tubes/Game.h"

VX_REGISTER_COMPONENT(Container);

void Container::check(vx::ComponentCheck& c) const {
  const std::string level = levels::levelOf(gameObject());
  if (colorBox.size() != 3)
    c.error("colorBox", level + ": " + std::to_string(colorBox.size()) + " colours, needs 3");
  if (box.size() != 4)
    c.error("box", level + ": " + std::to_string(box.size()) + " slots, a tube has 4");
  for (size_t i = 0; i < box.size(); ++i)
    if (!box.items[i].rawBase())
      c.error("box", level + ": slot " + std::to_string(i) + " is not set");
}

void Container::onPointerUp() {
  auto filled = [this](int i) {
    const vx::SpriteRenderer* r = box[static_cast<size_t>(i)];
    return r && !r->picture.name.empty();
  };
  if (Game::perenos) {
    // Searches from the bottom: with slots 2 and 3 filled, the ball lands in slot 1. Unset slots
    // need their own test, because `filled` is false for them too.
    for (int i = 3; i >= 0; --i)
      if (box[static_cast<size_t>(i)] && !filled(i)) return Method2(i);
    return;
  }
  for (int i = 0; i < 4; ++i)
    if (filled(i)) return Method1(i);
}

void Container::Method1(int number) {
  vx::SpriteRenderer* slot = box[static_cast<size_t>(number)];
  if (!slot) return;
  for (int k = 1; k <= 3; ++k)
    if (static_cast<size_t>(k) <= colorBox.size() &&
        slot->picture == colorBox[static_cast<size_t>(k - 1)])
      Game::chvet = k;
  slot->picture = {};
  Game::perenos = true;
}

void Container::Method2(int number) {
  vx::SpriteRenderer* slot = box[static_cast<size_t>(number)];
  if (!slot) return;
  for (int k = 1; k <= 3; ++k)
    if (Game::chvet == k && static_cast<size_t>(k) <= colorBox.size())
      slot->picture = colorBox[static_cast<size_t>(k - 1)];
  Game::chvet = 0;
  Game::perenos = false;
}
