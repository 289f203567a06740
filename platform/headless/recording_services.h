// The service providers of headless runs: each records what the game asked of it (an advert
// loaded or shown, a purchase, a share, an address) and answers as a scenario or a test tells
// it (a video available, an interstitial ready, a purchase completed or failed, a reward).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/services.h"
#include "engine/device/sharing.h"

namespace vx {

class RecordingAds : public AdService {
 public:
  void initialize(const std::string& appKey, const std::vector<std::string>& kinds) override;
  void loadBanner() override { ask("banner"); }
  void removeBanner() override { ask("banner-removed"); }
  // Like a real service: nothing is available or ready before the start.
  bool rewardedVideoAvailable() override { return videoAvailable && started_; }
  void showRewardedVideo() override {
    ask("video-show");
    videoOnScreen_ = true;
  }
  void setRewardedHandler(std::function<void(const std::string&)> h) override {
    rewarded_ = std::move(h);
  }
  void loadInterstitial() override { ask("interstitial-load"); }
  bool interstitialReady() override { return interstitialReady_ && started_; }
  void showInterstitial() override { ask("interstitial-show"); }
  void applicationPaused(bool p) override { paused = p; }
  void setConsent(const std::string& key, const std::string& value) override {
    consent[key] = value;
  }

  // How often an action was asked: init, banner, banner-removed, interstitial-load,
  // interstitial-show, video-show.
  int asked(const std::string& action) const;
  // The answers: a rewarded video available, an interstitial ready.
  bool videoAvailable = false;
  void setInterstitialReady(bool ready) { interstitialReady_ = ready; }
  // The video on screen ends: watched to the end (the game's reward handler runs, once) or
  // closed without a reward. False when no video is on screen.
  bool finishVideo();
  bool closeVideo();
  bool videoOnScreen() const { return videoOnScreen_; }

  std::string appKey;
  std::vector<std::string> kinds;
  std::map<std::string, std::string> consent;        // the last value sent for each key
  std::map<std::string, std::string> consentAtInit;  // what had been sent when init was asked
  bool paused = false;

  void reset();

 private:
  void ask(const std::string& action) { ++asked_[action]; }
  std::map<std::string, int> asked_;
  bool interstitialReady_ = false;
  bool videoOnScreen_ = false;
  bool started_ = false;
  std::function<void(const std::string&)> rewarded_;
};

class RecordingPurchases : public PurchaseService {
 public:
  void purchase(const std::string& productId) override;
  // With asksPlayer, a purchase waits for the player's answer in the game's confirmation panel,
  // as the window's and the page's provider does; without, for the scenario's `iap` report.
  bool asksPlayer = false;
  std::string awaitingConfirmation() const override { return asking_; }
  void confirm(bool buy) override;
  // Purchases completed but not acknowledged go to the new handlers again, as a store does at
  // the next start of the game.
  void setHandlers(Completed completed, Failed failed) override;
  void acknowledge(const std::string& token) override;
  // The service's reports, to the game's handlers; false when none is set. A completion gets a
  // token of its own and waits for its acknowledgement.
  bool complete(const std::string& productId);
  bool fail(const std::string& productId, PurchaseFailure reason);

  std::vector<std::string> asked;  // the products asked for, in order
  int acknowledged = 0;            // acknowledgements since the last reset
  // Completed purchases not acknowledged: the phone's store keeps them across processes.
  std::map<std::string, std::string> unacknowledged;  // token -> product
  void reset() {
    asked.clear();
    acknowledged = 0;
    asking_.clear();
  }

 private:
  Completed completed_;
  Failed failed_;
  int tokens_ = 0;
  std::string asking_;
};

class RecordingSharing : public ShareService {
 public:
  struct Share {
    std::string file, type, subject, text;
  };
  void share(const std::string& file, const std::string& type, const std::string& subject,
             const std::string& text) override {
    shares.push_back({file, type, subject, text});
  }
  std::vector<Share> shares;
};

class RecordingLinks : public LinkService {
 public:
  // Every address asked, opened or not (a real provider opens only web addresses).
  void openUrl(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

struct RecordingServices {
  RecordingAds ads;
  RecordingPurchases purchases;
  RecordingSharing sharing;
  RecordingLinks links;
  Services services() { return {&ads, &purchases, &sharing, &links}; }
  // A new process: the records start afresh; the handlers go (the game sets them again) but
  // the answers stay (they are the scenario's).
  void resetRecords();
};

}  // namespace vx
