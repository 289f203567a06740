// An area that takes one thing away: when an object tagged `tagHand` enters it, `hand` is
// switched off for good (the kitten runs after the yarn).
#pragma once

#include <string>

#include "engine/core/component.h"

class DeleteHand : public vx::Component {
  VX_COMPONENT(DeleteHand)
 public:
  vx::ObjRef hand;
  std::string tagHand;

  void fields(vx::FieldVisitor& f) override {
    f("hand", hand);
    f("tagHand", tagHand);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
