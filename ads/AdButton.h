// A rewarded-video button: binds its button's click to the ad-service object's video for two
// hints or one, and either checks once a second whether a video can be shown (hiding the button
// for this scene's life when none can) or, the rebinding kind, binds again in every frame in
// which the button has no click handler set in the scene. Problems are only logged, with the
// prefix "AdButtonInitializer: ".
//
// The ad-service object is the one that outlives reloads; only when it is not there (a scene
// without one) is "Reward" looked for by name. A reload's doomed copy is therefore never bound,
// so a video pays once, through the one reward handler.
//
// Four content names share this behaviour (AdButtonInitializer, 1 and 2 check; 3 rebinds).
#pragma once

#include "engine/core/component.h"
#include "engine/core/refs.h"
#include "engine/ui/button.h"

#include "ads/GoogleMobileAdsDemoScript.h"

class AdButton : public vx::Component {
 public:
  enum RewardType { PlusTwoTips = 0, PlusOneTip = 1 };

  int rewardType = PlusTwoTips;
  vx::CompRef<vx::Button> button;
  vx::CompRef<GoogleMobileAdsDemoScript> adsScript;
  // Seconds of game time between availability checks; the class's own, not the scene's.
  float checkInterval = 1;

  void fields(vx::FieldVisitor& f) override {
    f("rewardType", rewardType);
    f("button", button);
    f("adsScript", adsScript);
  }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void update() override;

 protected:
  enum class Kind { Checking, Rebinding };
  explicit AdButton(Kind kind) : kind_(kind) {}
  AdButton(const AdButton&) = default;

 private:
  void findAndBind();
  void bindClick();
  vx::Routine checkAvailability();
  Kind kind_;
  bool woke_ = false;  // found its button (variant 3 checks its binding only then)
};
