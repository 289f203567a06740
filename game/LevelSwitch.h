// The next-level button of the after-level panel: loads the scene again, which opens the level
// the win moved on to.
#pragma once

#include "engine/core/component.h"

class LevelSwitch : public vx::Component {
  VX_COMPONENT(LevelSwitch)
 public:
  const vx::MethodList& methods() const override;
  void Next();
};
