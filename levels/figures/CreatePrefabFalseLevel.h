// The frame of the figure-fitting level. The success marker comes (at the origin, once) in the
// first frame in which all four slots hold their figures. A decoy piece ("no") entering the
// frame while another one is inside spawns a failure marker at the origin; the level goes on.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/statics.h"

class CreatePrefabFalseLevel : public vx::Component {
  VX_COMPONENT(CreatePrefabFalseLevel)
 public:
  static constexpr int kSlots = 4;
  // Entry k - 1: figure k sits in slot k. Reset when the frame starts.
  static vx::StaticValue<std::array<bool, kSlots>> isEnter2D;

  vx::ObjRef _prefabFalse;
  vx::ObjRef _prefabTrue;
  int numberCollision = 0;  // 1 while a decoy is inside
  bool t = false;           // the success was spawned

  void fields(vx::FieldVisitor& f) override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void update() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
};
