// The advertising service as the platform provides it. The game talks to it through one
// process-wide access point (Engine::ads()); without a provider nothing is shown and nothing is
// ready.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void initialize(const std::string& appKey, const std::vector<std::string>& kinds) = 0;
  virtual void loadBanner() = 0;
  virtual void removeBanner() = 0;
  virtual bool rewardedVideoAvailable() = 0;
  virtual void showRewardedVideo() = 0;
  // The handler runs on the main thread once per earned reward.
  virtual void setRewardedHandler(std::function<void(const std::string& placement)> h) = 0;
  virtual void loadInterstitial() = 0;
  virtual bool interstitialReady() = 0;
  virtual void showInterstitial() = 0;
  virtual void applicationPaused(bool paused) = 0;
  virtual void setConsent(const std::string& key, const std::string& value) = 0;
};

// No advertising at all: nothing is ever available or ready.
class NoAds : public AdService {
 public:
  void initialize(const std::string&, const std::vector<std::string>&) override {}
  void loadBanner() override {}
  void removeBanner() override {}
  bool rewardedVideoAvailable() override { return false; }
  void showRewardedVideo() override {}
  void setRewardedHandler(std::function<void(const std::string&)>) override {}
  void loadInterstitial() override {}
  bool interstitialReady() override { return false; }
  void showInterstitial() override {}
  void applicationPaused(bool) override {}
  void setConsent(const std::string&, const std::string&) override {}
};

}  // namespace vx
