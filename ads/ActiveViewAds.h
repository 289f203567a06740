// Times the two-hint video button: it comes up 90 s of game time after the last rewarded video
// started (or after the process started), stays up to the 100 s mark, and the count starts over.
// The count is process-wide, so a reload does not restart it; it stands still while the clock
// is stopped. The button shows from the first frame at or past 90 s, so a long frame cannot step
// over the moment.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class ActiveViewAds : public vx::Component {
  VX_COMPONENT(ActiveViewAds)
 public:
  static constexpr float kShowAt = 90, kHideAt = 100;
  static vx::Static<float> secAds;

  vx::ObjRef plusTwoTipsForAds;

  void fields(vx::FieldVisitor& f) override { f("plusTwoTipsForAds", plusTwoTipsForAds); }
  void check(vx::ComponentCheck& c) const override;
  void update() override;

 private:
  bool shown_ = false;  // shown in this cycle (a button that then hid itself stays hidden)
};
