// Driving the car into the garage. The drive buttons tell whether they are held (ButtonInfo)
// and, while held, move the car one step a frame (ButtonForward, ButtonBack); `S` false, they
// do nothing.
//
// Units: a step is 0.15 world units along the car's own horizontal axis (turned with the car,
// not scaled by it or by the road it stands on), so the car drives at the same speed whatever
// the road's scale. The edge test is on the car's world x (below -50, off the left of the
// screen). The reset position (-3.115, -0.89) is the car's local position on the road, and the
// size test (0.6) reads the car's local x scale, the one CarScale pinches.
//
// Entering the area tagged "Garage": small enough (x scale 0.6 or less) spawns the success
// marker at (25, -10), every time it enters so; too big spawns the failure marker there and
// puts the car back at its start, full size, with the pinch unlocked. Reversing off the left
// edge puts it back at its start (its size kept) and spawns the failure marker at (-35, -10).
#pragma once

#include "engine/core/component.h"

class ScaleCar : public vx::Component {
  VX_COMPONENT(ScaleCar)
 public:
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  bool S = false;  // a drive button is held

  static constexpr float kStep = 0.15f;                  // world units
  static constexpr float kLeftEdge = -50;                // world x
  static constexpr float kSmallEnough = 0.6f;            // local x scale
  static constexpr vx::Vec3 kStart{-3.115f, -0.89f, 0};  // local position

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

  // Bound to the drive buttons: press and release, and every frame while held.
  void ButtonInfo(bool status);
  void ButtonBack();
  void ButtonForward();

 private:
  void drive(float distance);
};
