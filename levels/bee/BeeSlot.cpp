/*
 * Turns trigger events on a slot into changes of WinBe's static flags and count. Entry and exit
 * look the tag up in the same table, so an item counted in is counted out while its tag stays the
 * same. On entry the flag and the count are written before ManagerBelevel runs, because it reads
 * both.
 */
#include "levels/bee/BeeSlot.h"

#include <array>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"

namespace {

struct TagRule {
  const char* tag;
  std::array<bool, 3> sets;  // the flag of slot 1, 2, 3
};
// In the order the slots test them.
constexpr std::array<TagRule, 4> kRules{{{"Med", {true, false, false}},
                                         {"Player", {false, false, false}},
                                         {"Be", {false, true, true}},
                                         {"Fl", {false, true, true}}}};

const TagRule* ruleFor(const std::string& tag) {
  for (const TagRule& r : kRules)
    if (tag == r.tag) return &r;
  return nullptr;
}

}  // namespace

void BeeSlot::check(vx::ComponentCheck& c) const {
  if (_winBe.rawBase()) return;
  c.error("_winBe",
          levels::levelOf(gameObject()) + ": not set, so " + typeName() + " would decide nothing");
}

vx::Static<bool>& BeeSlot::flag() const {
  return slot_ == 1 ? WinBe::win1 : slot_ == 2 ? WinBe::win2 : WinBe::win3;
}

void BeeSlot::onTriggerEnter2D(vx::Collider2D& other) {
  const TagRule* r = ruleFor(other.gameObject().tag());
  if (!r) return;
  // Slots count from 1, the array from 0: "Be" entering slot 2 reads sets[1], true, but entering
  // slot 1 reads sets[0], false.
  flag() = r->sets[static_cast<size_t>(slot_ - 1)];
  WinBe::numberCollider = WinBe::numberCollider + 1;
  if (WinBe* w = _winBe.get()) w->ManagerBelevel();
}

void BeeSlot::onTriggerExit2D(vx::Collider2D& other) {
  if (!ruleFor(other.gameObject().tag())) return;
  // Clears even if another accepted item is still inside; that item must enter again to set the
  // flag.
  flag() = false;
  WinBe::numberCollider = WinBe::numberCollider - 1;
}
