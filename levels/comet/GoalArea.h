// A ring the stars must be pushed into: while a body tagged "Win" stays in it, its goal flag is
// set; when such a body leaves, the flag is cleared. WinUsl, WinUsl1 and WinUsl2 differ only by
// the flag they keep.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class GoalArea : public vx::Component {
 public:
  void onTriggerStay2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;

 protected:
  virtual vx::Static<bool>& flag() const = 0;
};
