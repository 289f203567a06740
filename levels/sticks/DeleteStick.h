// The matchbox tray: the first match tagged "Stick" put into it marks a match as taken out of
// the equation and removes `parent` (the match itself). Later arrivals do nothing.
#pragma once

#include "engine/core/component.h"

class DeleteStick : public vx::Component {
  VX_COMPONENT(DeleteStick)
 public:
  vx::ObjRef parent;

  void fields(vx::FieldVisitor& f) override { f("parent", parent); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
