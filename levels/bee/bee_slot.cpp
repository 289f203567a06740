/*
 * Keeps the slot rules as free functions that take the slot number and the tag. They hold no state
 * of their own: the flags and the count they change are WinBe's statics. An entry updates both
 * before asking WinBe to decide, while a leaving item only updates them.
 */
#include "levels/bee/bee_slot.h"

#include <array>
#include <string>

#include "engine/content/issues.h"
#include "levels/bee/WinBe.h"
#include "levels/common/content_checks.h"

namespace levels::bee {
namespace {

// A tag with no true entry, such as "Player", still counts towards the three items that make a
// wrong try.
struct TagRule {
  const char* tag;
  std::array<bool, 3> sets;  // the flag of slot 1, 2, 3
};
// In the order the slots test them.
constexpr std::array<TagRule, 4> kRules{{{"Med", {true, false, false}},
                                         {"Player", {false, false, false}},
                                         {"Be", {false, true, true}},
                                         {"Fl", {false, true, true}}}};

vx::Static<bool>& flagOf(int slot) {
  return slot == 1 ? WinBe::win1 : slot == 2 ? WinBe::win2 : WinBe::win3;
}

// Null means the tag is not counted, and both callers then return before touching any state.
const TagRule* ruleFor(const std::string& tag) {
  for (const TagRule& r : kRules)
    if (tag == r.tag) return &r;
  return nullptr;
}

}  // namespace

void itemEntered(WinBe* winBe, int slot, const std::string& tag) {
  const TagRule* r = ruleFor(tag);
  if (!r) return;
  // "Med" in slot 1 reads sets[0], true; in slot 2 it reads sets[1], false, and overwrites a flag
  // set by an earlier item.
  flagOf(slot) = r->sets[static_cast<size_t>(slot - 1)];
  WinBe::numberCollider = WinBe::numberCollider + 1;
  // With a null winBe the flag and the count still change, but nothing is decided.
  if (winBe) winBe->ManagerBelevel();
}

void itemLeft(int slot, const std::string& tag) {
  if (!ruleFor(tag)) return;
  flagOf(slot) = false;
  WinBe::numberCollider = WinBe::numberCollider - 1;
}

void requireWinBe(vx::ComponentCheck& c, const vx::Component& slot, const vx::CompRefBase& ref) {
  if (ref.rawBase()) return;
  c.error("_winBe", levels::levelOf(slot.gameObject()) + ": not set, so " + slot.typeName() +
                        " would decide nothing");
}

}  // namespace levels::bee
