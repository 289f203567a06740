// Starts the level over: loads the scene again, nothing else changes.
#pragma once

#include "engine/core/component.h"

class RestartButton : public vx::Component {
  VX_COMPONENT(RestartButton)
 public:
  const vx::MethodList& methods() const override;
  void Restart();
};
