/*
 * Changes screens by setting the active flag on five panel objects, and keeps no record of which
 * screen is current. Each of the four screen methods writes all five flags, so the outcome is the
 * same whatever was showing before, and an open daily view closes along the way. The daily methods
 * write one flag and leave the screen beneath as it is.
 */
#include "game/GameSceneTransitions.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

VX_REGISTER_COMPONENT(GameSceneTransitions);

namespace {
// A reference with no object behind it is skipped, so one absent panel does not stop the others
// from switching.
void show(const vx::ObjRef& r, bool on) {
  if (vx::GameObject* o = r.get()) o->setActive(on);
}
}  // namespace

void GameSceneTransitions::fields(vx::FieldVisitor& f) {
  f("_game", _game);
  f("_menu", _menu);
  f("_settings", _settings);
  f("_shop", _shop);
  f("_daily", _daily);
  f("_levels", _levels);
  f("gameManager", gameManager);
}

const vx::MethodList& GameSceneTransitions::methods() const {
  // Built on the first call and shared by every instance from then on.
  static const vx::MethodList m{
      vx::method("ActiveMenu", &GameSceneTransitions::ActiveMenu),
      vx::method("ActiveGame", &GameSceneTransitions::ActiveGame),
      vx::method("ActiveSettings", &GameSceneTransitions::ActiveSettings),
      vx::method("ActiveShop", &GameSceneTransitions::ActiveShop),
      vx::method("ActiveDaily", &GameSceneTransitions::ActiveDaily),
      vx::method("DisableDaily", &GameSceneTransitions::DisableDaily),
  };
  return m;
}

void GameSceneTransitions::check(vx::ComponentCheck& c) const {
  const std::pair<const char*, const vx::ObjRef*> refs[] = {
      {"_game", &_game},   {"_menu", &_menu},     {"_settings", &_settings},    {"_shop", &_shop},
      {"_daily", &_daily}, {"_levels", &_levels}, {"gameManager", &gameManager}};
  for (auto& [name, r] : refs)
    if (!r->raw()) c.error(name, "is not set");
}

// Without a controller the switch still goes on after the log line, so the player reaches the menu
// with the map marked as it was.
void GameSceneTransitions::ActiveMenu() {
  // The map is marked again from the progress, so ticks of levels won since the load show.
  if (vx::GameObject* g = gameManager.get())
    engine().sendMessage(g, "SaveButtonTransitionsLevel");
  else
    vx::Log::error("GameSceneTransitions: no level controller to mark the map");
  show(_menu, true);
  show(_game, false);
  show(_settings, false);
  show(_shop, false);
  show(_daily, false);
}

void GameSceneTransitions::ActiveGame() {
  show(_menu, false);
  show(_game, true);
  show(_settings, false);
  show(_shop, false);
  show(_daily, false);
}

void GameSceneTransitions::ActiveSettings() {
  show(_menu, false);
  show(_game, false);
  show(_settings, true);
  show(_shop, false);
  show(_daily, false);
}

void GameSceneTransitions::ActiveShop() {
  show(_shop, true);
  show(_menu, false);
  show(_game, false);
  show(_settings, false);
  show(_daily, false);
}

void GameSceneTransitions::ActiveDaily() {
  show(_daily, true);
}
void GameSceneTransitions::DisableDaily() {
  show(_daily, false);
}
