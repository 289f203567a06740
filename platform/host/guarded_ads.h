// The advertising service as the game gets it on a real backend: an ad network (a phone's SDK,
// or the local stand-in of the window and the page) behind a guard that makes every call safe
// in any order. The network is started at most once. Before that, and in a process that never
// starts it (the no-ads bundle), nothing is available or ready, a banner or an advert asked for
// is not shown, and consent values are kept and handed over just before the start, so the
// network never runs a moment without them. An interstitial asked to load before the start is
// loaded right after it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/device/ads.h"

namespace vx {

class GuardedAds : public AdService {
 public:
  explicit GuardedAds(AdService& network) : network_(network) {}

  void initialize(const std::string& appKey, const std::vector<std::string>& kinds) override;
  void loadBanner() override;
  void removeBanner() override;
  bool rewardedVideoAvailable() override;
  void showRewardedVideo() override;
  void setRewardedHandler(std::function<void(const std::string& placement)> h) override;
  void loadInterstitial() override;
  bool interstitialReady() override;
  void showInterstitial() override;
  void applicationPaused(bool paused) override;
  void setConsent(const std::string& key, const std::string& value) override;

  bool started() const { return started_; }
  // A new process: not started, nothing kept.
  void reset();

 private:
  void keep(const std::string& key, const std::string& value);
  AdService& network_;
  bool started_ = false;
  bool interstitialAsked_ = false;
  std::vector<std::pair<std::string, std::string>> consent_;  // kept until the start, in order
};

}  // namespace vx
