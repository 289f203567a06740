// What the three slots of the honey equation share: the tags they take and the flag each sets.
#pragma once

#include <string>

#include "engine/core/component.h"

class WinBe;

namespace levels::bee {

// An item tagged "Med", "Player", "Be" or "Fl" entering slot 1, 2 or 3: the slot's flag takes
// the value the tag has for that slot, the count grows and the level decides. Other tags: no
// effect.
void itemEntered(WinBe* winBe, int slot, const std::string& tag);
// A tagged item leaving: the slot's flag clears and the count shrinks; nothing is decided.
void itemLeft(int slot, const std::string& tag);

// An error naming the level when the slot has no WinBe to report to.
void requireWinBe(vx::ComponentCheck& c, const vx::Component& slot, const vx::CompRefBase& ref);

}  // namespace levels::bee
