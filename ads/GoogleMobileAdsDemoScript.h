// The game's wrapper around the advertising service. For now it holds the adverts switch that
// the level controller reads; starting the service, the banner and rewarded videos come with the
// advertising work.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class GoogleMobileAdsDemoScript : public vx::Component {
  VX_COMPONENT(GoogleMobileAdsDemoScript)
 public:
  // 1: adverts on; 0: removed by the no-ads purchase.
  static vx::Static<int> Reklama;
};
