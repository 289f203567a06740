// A coin from the broken piggy bank: a press takes it (WinSvin counts it) and it is gone.
#pragma once

#include "engine/core/component.h"

class ActiveselfFalse : public vx::Component {
  VX_COMPONENT(ActiveselfFalse)
 public:
  void onPointerDown() override;
};
