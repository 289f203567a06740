// Whether the player is looking at the level: the game view panel (`_game` of a level script)
// is shown, not covered by the menu, the settings or the shop, which switch it off.
#pragma once

#include "engine/core/component.h"

namespace levels {

bool gameViewShown(const vx::ObjRef& game);

// An error naming the level when the game view is not set: the script would never run.
void requireGameView(vx::ComponentCheck& c, const vx::Component& script, const vx::ObjRef& game);

}  // namespace levels
