// The skip button of the skip-level panel: skipping the newest open level costs two hints and
// counts it as solved; an older level moves on for free; on the last level every level becomes
// solved. The scene is then loaded again on the level that follows.
#pragma once

#include "engine/core/component.h"

class ButtAdsNext : public vx::Component {
  VX_COMPONENT(ButtAdsNext)
 public:
  const vx::MethodList& methods() const override;

  void ClickButtonNextLevelForAds();
};
