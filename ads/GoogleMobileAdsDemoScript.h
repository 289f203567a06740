// The game's one wrapper around the advertising service. Its object ("Reward", tag "ads") lives
// from the first load of the scene to the end of the process; the copy each reload brings
// removes itself as it wakes and does nothing else. On its start it starts the service (or, once
// the no-ads bundle is stored, only removes the banner), asks for the banner three seconds later,
// and subscribes its reward handler once per process. Two bound methods show a rewarded video
// for two hints or one; the reward lands in the handler, which pays only for a video this script
// started, and only once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/refs.h"
#include "engine/core/statics.h"

class GoogleMobileAdsDemoScript : public vx::Component {
  VX_COMPONENT(GoogleMobileAdsDemoScript)
 public:
  static constexpr const char* kName = "Reward";
  static constexpr const char* kTag = "ads";
  // The two-hint video button, hidden when a two-hint video starts.
  static constexpr const char* kTwoTipsButton = "êíîïêà +2 çà âèäåî";
  // The advertising service's key for this game (a build setting).
  static const char* const YOUR_APP_KEY;
  // The ad kinds the service is started with, in this order.
  static const std::vector<std::string>& adKinds();

  // 1: adverts on; 0: removed by the no-ads purchase.
  static vx::Static<int> Reklama;
  // The reward handler was subscribed in this process.
  static vx::Static<bool> rewardSubscribed;
  // The object that outlives reloads: the one every button binds to. Empty until its wake.
  static vx::StaticValue<vx::CompRef<GoogleMobileAdsDemoScript>> survivor;
  // A rewarded video that this script showed has not paid yet.
  static vx::Static<bool> videoAwaitingReward;

  // Which reward the next completed video pays: 0 two hints, 1 one hint.
  int prise = 0;

  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void start() override;
  void onApplicationPause(bool paused) override;

  void ViewADSRewardPlusTWOtips();
  void ViewADSRewardPlusOne();

  // The surviving instance when it is live, else nullptr.
  static GoogleMobileAdsDemoScript* instance();

 private:
  void RequestBanner();
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void showVideo(int reward);
  bool doomed_ = false;  // a reload's copy, removed at the end of its first frame
};
