// The advertising network of the desktop window and the browser page: stand-ins that show a
// player what the phone would. A banner strip along the bottom edge (thin, so it covers none of
// the game's buttons); a full-screen interstitial marked as an advert, with a close button after
// a few seconds; a rewarded video with a countdown that pays when it runs out and pays nothing
// when closed early. While an advert covers the screen it takes every press. Time here is real
// time: the game's clock is stopped while an advert shows.
//
// The backend calls update() each frame with the real frame length and offers presses to
// press() first; the drawing is platform/render/service_overlay.h. Put it behind GuardedAds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/ads.h"
#include "engine/math/vec.h"
#include "engine/ui/rect.h"

namespace vx {

class LocalAds : public AdService {
 public:
  static constexpr float kVideoSeconds = 5;
  static constexpr float kInterstitialCloseAfter = 3;

  enum class Screen { None, Interstitial, Video };

  void initialize(const std::string& appKey, const std::vector<std::string>& kinds) override;
  void loadBanner() override;
  void removeBanner() override;
  bool rewardedVideoAvailable() override { return screen_ == Screen::None; }
  void showRewardedVideo() override;
  void setRewardedHandler(std::function<void(const std::string&)> h) override {
    rewarded_ = std::move(h);
  }
  void loadInterstitial() override { interstitialLoaded_ = true; }
  bool interstitialReady() override { return interstitialLoaded_ && screen_ == Screen::None; }
  void showInterstitial() override;
  void applicationPaused(bool paused) override { paused_ = paused; }
  void setConsent(const std::string&, const std::string&) override {}

  // Real seconds passed: the countdowns run (not while the application is paused); a video
  // that runs out pays through the game's handler.
  void update(float seconds);
  // A press at a screen pixel (origin top left) on a screen of that size. True when it landed
  // on an advert (a close button closes it); the game must not see it then.
  bool press(Vec2 px, Vec2 screen);

  Screen screen() const { return screen_; }
  bool covering() const { return screen_ != Screen::None; }
  bool bannerShown() const { return banner_; }
  // Seconds left of the video; seconds until the interstitial's close button shows (0: shown).
  float videoLeft() const { return left_; }
  float closeIn() const;
  // Anything that shows changed since the last call (a redraw is due).
  bool takeChanged();

  // Where things are on a screen of that size, in pixels from the top left.
  static Rect bannerRect(Vec2 screen);
  static Rect closeRect(Vec2 screen);

 private:
  void end(Screen next = Screen::None);
  bool banner_ = false;
  bool interstitialLoaded_ = false;
  bool paused_ = false;
  bool changed_ = true;
  Screen screen_ = Screen::None;
  float left_ = 0, shown_ = 0;
  std::function<void(const std::string&)> rewarded_;
};

}  // namespace vx
