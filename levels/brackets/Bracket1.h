// The opening bracket: picked up (pressed) it takes its full size; when it reaches the spot
// tagged "2Brac" it marks its arrival with the manager, shows the bracket in its place
// (`bracketTrue`) and removes itself.
#pragma once

#include "engine/core/component.h"
#include "levels/brackets/ManagerLevel34.h"

class Bracket1 : public vx::Component {
  VX_COMPONENT(Bracket1)
 public:
  vx::ObjRef bracketTrue;
  vx::CompRef<ManagerLevel34> manager;

  void fields(vx::FieldVisitor& f) override {
    f("bracketTrue", bracketTrue);
    f("manager", manager);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
