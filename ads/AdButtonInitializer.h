// A rewarded-video button that checks once a second whether a video can be shown, and hides
// itself when none can (the behaviour: ads/AdButton.h).
#pragma once

#include "ads/AdButton.h"

class AdButtonInitializer : public AdButton {
  VX_COMPONENT(AdButtonInitializer)
 public:
  using RewardType = AdButton::RewardType;
  AdButtonInitializer() : AdButton(Kind::Checking) {}
};
