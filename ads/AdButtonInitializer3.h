// A rewarded-video button that binds its click again in every frame in which its button has
// no click handler set in the scene (the behaviour: ads/AdButton.h).
#pragma once

#include "ads/AdButton.h"

class AdButtonInitializer3 : public AdButton {
  VX_COMPONENT(AdButtonInitializer3)
 public:
  using RewardType = AdButton::RewardType;
  AdButtonInitializer3() : AdButton(Kind::Rebinding) {}
};
