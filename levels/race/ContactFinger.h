// The traffic light: while a finger rests on it (the touch dispatcher's "OnTouchDown" and
// "OnTouchStay") `Key` is false and the blue car waits; lifting or sliding off sets it again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class ContactFinger : public vx::Component {
  VX_COMPONENT(ContactFinger)
 public:
  static vx::Static<bool> Key;  // no finger on the traffic light

  const vx::MethodList& methods() const override;
  void start() override;

  void OnTouchDown();
  void OnTouchStay();
  void OnTouchUp();
  void OnTouchExit();
};
