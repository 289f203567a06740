// A rewarded-video button that checks once a second whether a video can be shown, and hides
// itself when none can (the behaviour: ads/AdButton.h).
#pragma once

#include "ads/AdButton.h"

class AdButtonInitializer1 : public AdButton {
  VX_COMPONENT(AdButtonInitializer1)
 public:
  using RewardType = AdButton::RewardType;
  AdButtonInitializer1() : AdButton(Kind::Checking) {}
};
