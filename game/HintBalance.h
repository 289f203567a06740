// The hint count shown somewhere besides the game view's counter (the shop's balance): the
// object's text follows HelpTips' count every frame.
#pragma once

#include "engine/core/component.h"

class HintBalance : public vx::Component {
  VX_COMPONENT(HintBalance)
 public:
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
