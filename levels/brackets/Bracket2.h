// The closing bracket, lying turned so that it looks like an opening one. While it is dragged
// it takes its full size and eases toward a half turn (3.2 x frame time of the rest each
// frame); let go, it stops turning. When it reaches the spot tagged "1Brac" it marks its
// arrival with the manager, shows the bracket in its place and removes itself, turned or not.
#pragma once

#include "engine/core/component.h"
#include "levels/brackets/ManagerLevel34.h"

class Bracket2 : public vx::Component {
  VX_COMPONENT(Bracket2)
 public:
  vx::ObjRef bracketTrue;
  vx::CompRef<ManagerLevel34> manager;
  float target = 180;  // degrees about the depth axis

  void fields(vx::FieldVisitor& f) override {
    f("bracketTrue", bracketTrue);
    f("manager", manager);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDrag() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
