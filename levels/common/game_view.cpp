/*
 * Answers whether the game view is on, and reports at content check a script that has none
 * assigned.
 */
#include "levels/common/game_view.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

namespace levels {

bool gameViewShown(const vx::ObjRef& game) {
  const vx::GameObject* g = game.get();
  // A reference that resolves to no object counts as not shown.
  return g && g->live();
}

void requireGameView(vx::ComponentCheck& c, const vx::Component& script, const vx::ObjRef& game) {
  if (game.raw()) return;
  c.error("_game", levelOf(script.gameObject()) + ": not set, so " + script.typeName() +
                       " would never see the level shown");
}

}  // namespace levels
