// Slot 2 of the honey equation: counts the tagged items that enter and leave its area and
// reports every counted entry to the level's WinBe.
#pragma once

#include "engine/core/component.h"
#include "levels/bee/WinBe.h"

class Trig2 : public vx::Component {
  VX_COMPONENT(Trig2)
 public:
  vx::CompRef<WinBe> _winBe;

  void fields(vx::FieldVisitor& f) override { f("_winBe", _winBe); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
};
