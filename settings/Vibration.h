// The vibration switch. The failure marker reads it; the settings switch that changes and saves
// it comes with the settings work.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class Vibration : public vx::Component {
  VX_COMPONENT(Vibration)
 public:
  static vx::Static<bool> vibration;
};
