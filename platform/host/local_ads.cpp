/*
 * Plays adverts as a small state machine: a show call sets the screen, update runs its clock, and
 * a close press or the video's end clears it through end. Whatever alters the picture sets
 * changed_, which takeChanged hands over once.
 */
#include "platform/host/local_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace vx {

void LocalAds::initialize(const std::string&, const std::vector<std::string>& kinds) {
  std::string list;
  for (const std::string& k : kinds) list += (list.empty() ? "" : ", ") + k;
  Log::info("local advertising stand-ins started (" + list + ")");
}

void LocalAds::loadBanner() {
  banner_ = true;
  changed_ = true;
}

void LocalAds::removeBanner() {
  // Removing a banner that is not up asks for no redraw, but a change already waiting is kept.
  changed_ = changed_ || banner_;
  banner_ = false;
}

void LocalAds::showRewardedVideo() {
  if (covering()) return;
  screen_ = Screen::Video;
  left_ = kVideoSeconds;
  shown_ = 0;
  changed_ = true;
}

void LocalAds::showInterstitial() {
  // Refused while another advert covers the screen, and the loaded one then stays for later.
  if (covering() || !interstitialLoaded_) return;
  interstitialLoaded_ = false;
  screen_ = Screen::Interstitial;
  shown_ = 0;
  changed_ = true;
}

float LocalAds::closeIn() const {
  return std::max(0.0f, kInterstitialCloseAfter - shown_);
}

void LocalAds::update(float seconds) {
  if (paused_ || !covering()) return;
  shown_ += seconds;
  changed_ = true;  // a countdown runs
  if (screen_ != Screen::Video) return;
  left_ -= seconds;
  if (left_ > 0) return;
  // Ended before the reward is paid, so a handler that shows another advert does not have it
  // wiped.
  end();
  // Watched to the end: the reward, once, on the main thread (this is the backend's frame).
  if (rewarded_) rewarded_("rewarded video stand-in");
}

void LocalAds::end(Screen next) {
  screen_ = next;
  left_ = shown_ = 0;
  changed_ = true;
}

bool LocalAds::press(Vec2 px, Vec2 screen) {
  if (!covering()) return banner_ && bannerRect(screen).contains(px);
  // A video can be closed from its first moment.
  bool canClose = screen_ == Screen::Video || closeIn() <= 0;
  if (canClose && closeRect(screen).contains(px)) {
    if (screen_ == Screen::Video) Log::info("rewarded video stand-in closed early: no reward");
    end();
  }
  return true;
}

bool LocalAds::takeChanged() {
  bool c = changed_;
  changed_ = false;
  return c;
}

Rect LocalAds::bannerRect(Vec2 screen) {
  // 2 % of the height: below the lowest buttons of the game's screens.
  float h = std::max(16.0f, std::round(screen.y * 0.02f));
  // On 1080 by 2340, h is 46.8 rounded to 47, so the strip starts at 2293.
  return {0, screen.y - h, screen.x, h};
}

// Sized by the shorter side: 1080 by 2340 gives s = 140 and m = 42, so the square starts at x =
// 898, y = 42.
Rect LocalAds::closeRect(Vec2 screen) {
  float s = std::round(std::min(screen.x, screen.y) * 0.13f);
  float m = std::round(s * 0.3f);
  return {screen.x - s - m, m, s, s};
}

}  // namespace vx
