// One slot of the frame in the figure-fitting level: while the figure whose tag is the slot's
// number ("1" to "4") is inside its area, the slot's entry of CreatePrefabFalseLevel::isEnter2D
// is set. Other figures change nothing.
#pragma once

#include <string>

#include "engine/core/component.h"

class ManagerLevel61 : public vx::Component {
  VX_COMPONENT(ManagerLevel61)
 public:
  int number = 1;  // 1 to 4

  void fields(vx::FieldVisitor& f) override { f("number", number); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;

 private:
  void mark(const vx::Collider2D& other, bool inside) const;
};
