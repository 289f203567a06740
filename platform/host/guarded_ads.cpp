/*
 * Passes calls on to the ad network only once initialize has run. Until then a call is dropped,
 * answered with false, or, for consent and an interstitial load, remembered. initialize replays
 * what was remembered, and reset returns the guard to its unstarted state.
 */
#include "platform/host/guarded_ads.h"

#include "engine/core/log.h"

namespace vx {

void GuardedAds::initialize(const std::string& appKey, const std::vector<std::string>& kinds) {
  if (started_) {
    Log::warning("the advertising service is started once a process; a second start is ignored");
    return;
  }
  // Set before the network is touched, so a call it makes back into the guard meanwhile is passed
  // on.
  started_ = true;
  for (const auto& [key, value] : consent_) network_.setConsent(key, value);
  consent_.clear();
  network_.initialize(appKey, kinds);
  // Several early requests become one load.
  if (interstitialAsked_) network_.loadInterstitial();
  interstitialAsked_ = false;
}

void GuardedAds::loadBanner() {
  if (started_) network_.loadBanner();
}

void GuardedAds::removeBanner() {
  if (started_) network_.removeBanner();
}

bool GuardedAds::rewardedVideoAvailable() {
  return started_ && network_.rewardedVideoAvailable();
}

void GuardedAds::showRewardedVideo() {
  if (started_) network_.showRewardedVideo();
}

// Passed on even before the start, so the handler needs no keeping here.
void GuardedAds::setRewardedHandler(std::function<void(const std::string&)> h) {
  network_.setRewardedHandler(std::move(h));
}

void GuardedAds::loadInterstitial() {
  if (started_)
    network_.loadInterstitial();
  else
    interstitialAsked_ = true;
}

bool GuardedAds::interstitialReady() {
  return started_ && network_.interstitialReady();
}

void GuardedAds::showInterstitial() {
  if (started_) network_.showInterstitial();
}

void GuardedAds::applicationPaused(bool paused) {
  if (started_) network_.applicationPaused(paused);
}

void GuardedAds::setConsent(const std::string& key, const std::string& value) {
  if (started_)
    network_.setConsent(key, value);
  else
    keep(key, value);
}

void GuardedAds::keep(const std::string& key, const std::string& value) {
  for (auto& kv : consent_)
    if (kv.first == key) {
      // A repeated key keeps its first place: a=1, b=2, a=3 leaves a=3, b=2.
      kv.second = value;
      return;
    }
  consent_.emplace_back(key, value);
}

void GuardedAds::reset() {
  started_ = false;
  interstitialAsked_ = false;
  consent_.clear();
}

}  // namespace vx
