/*
 * Adds each frame's deltaTime to a shared static counter and switches one referenced object on and
 * off as the counter passes two marks.
 */
#include "ads/ActiveViewAds.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"

VX_REGISTER_COMPONENT(ActiveViewAds);

vx::Static<float> ActiveViewAds::secAds{"ActiveViewAds.secAds", 0.0f};

void ActiveViewAds::check(vx::ComponentCheck& c) const {
  if (!plusTwoTipsForAds.raw()) c.error("plusTwoTipsForAds", "is not set");
}

void ActiveViewAds::update() {
  secAds = secAds + engine().time().deltaTime;
  vx::GameObject* button = plusTwoTipsForAds.get();
  // A rewarded video sets secAds to 0 from outside, so a count below kShowAt re-arms the cycle.
  if (secAds < kShowAt) shown_ = false;
  if (secAds >= kShowAt && !shown_) {
    shown_ = true;
    if (button) button->setActive(true);
  }
  if (secAds >= kHideAt) {
    if (button) button->setActive(false);
    secAds = 0;
    shown_ = false;
  }
}
