// A slot of the honey equation "[ ] = [ ] + [ ]": counts the items tagged "Med", "Player", "Be"
// or "Fl" that enter and leave its area in WinBe's flags and count, and reports every counted
// entry to the level's WinBe. The three slots (Trig1, Trig2, Trig3) are thin classes of it
// that only say which slot they are; other tags are ignored both ways.
#pragma once

#include "engine/core/component.h"
#include "levels/bee/WinBe.h"

class BeeSlot : public vx::Component {
 public:
  vx::CompRef<WinBe> _winBe;

  void fields(vx::FieldVisitor& f) override { f("_winBe", _winBe); }
  void check(vx::ComponentCheck& c) const override;
  // The slot's flag takes the value the tag has for this slot, the count grows, WinBe decides.
  void onTriggerEnter2D(vx::Collider2D& other) override;
  // The slot's flag clears and the count shrinks; nothing is decided.
  void onTriggerExit2D(vx::Collider2D& other) override;

 protected:
  explicit BeeSlot(int slot) : slot_(slot) {}

 private:
  vx::Static<bool>& flag() const;
  int slot_;  // 1, 2 or 3
};
