// A window of the slot machine: while a collider tagged "7" stays in its area the window's flag
// of Win777 is 1; when one leaves, 0. The names the level uses (`Trig71`, `Trig72`, `Trig73`)
// are thin classes of it, one per window.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class SevenWindow : public vx::Component {
 public:
  void onTriggerStay2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;

 protected:
  explicit SevenWindow(vx::Static<int>& flag) : flag_(flag) {}

 private:
  vx::Static<int>& flag_;
};
