// The advertising guard and the local stand-ins: calls in any order before the start are safe
// and the consent is in place before the network starts; a video pays only when it runs to the
// end; an advert takes every press and lets itself be closed only where and when it says; the
// banner strip stays below the game's buttons.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/headless/recording_services.h"
#include "platform/host/guarded_ads.h"
#include "platform/host/local_ads.h"
#include "platform/host/local_services.h"
#include "platform/render/service_overlay.h"
#include "platform/render/text_cache.h"

namespace vx {
namespace {

TEST(GuardedAds, EarlyCallsAreSafeAndConsentComesBeforeTheStart) {
  RecordingAds net;
  net.videoAvailable = true;
  net.setInterstitialReady(true);
  GuardedAds ads(net);
  ads.removeBanner();
  ads.loadBanner();
  ads.showRewardedVideo();
  ads.showInterstitial();
  ads.applicationPaused(true);
  ads.setConsent("is_child_directed", "false");
  ads.setConsent("is_child_directed", "true");  // the last value counts
  ads.setConsent("do_not_sell", "true");
  ads.loadInterstitial();  // the level controller's first load, before the start
  EXPECT_FALSE(ads.rewardedVideoAvailable());
  EXPECT_FALSE(ads.interstitialReady());
  for (const char* action :
       {"banner", "banner-removed", "video-show", "interstitial-show", "interstitial-load", "init"})
    EXPECT_EQ(net.asked(action), 0) << action;
  EXPECT_TRUE(net.consent.empty());
  EXPECT_FALSE(net.paused);

  ads.initialize("key", {"banner"});
  EXPECT_EQ(net.consentAtInit, (std::map<std::string, std::string>{{"is_child_directed", "true"},
                                                                   {"do_not_sell", "true"}}));
  EXPECT_EQ(net.asked("interstitial-load"), 1);
  EXPECT_TRUE(ads.rewardedVideoAvailable());
  EXPECT_TRUE(ads.interstitialReady());
  ads.initialize("key", {"banner"});
  EXPECT_EQ(net.asked("init"), 1);
  ads.setConsent("do_not_sell", "false");
  EXPECT_EQ(net.consent["do_not_sell"], "false");
}

struct Rewards {
  int paid = 0;
  void into(LocalAds& ads) {
    ads.setRewardedHandler([this](const std::string&) { ++paid; });
  }
};

const Vec2 kScreen{1080, 2340};

TEST(LocalAds, AVideoPaysOnlyWhenItRunsToTheEnd) {
  struct Case {
    const char* name;
    float watched;  // seconds, then closed if still on screen
    bool paused;
    int paid;
  } cases[] = {{"to the end", LocalAds::kVideoSeconds + 0.1f, false, 1},
               {"closed a moment before the end", LocalAds::kVideoSeconds - 0.1f, false, 0},
               {"closed at once", 0, false, 0},
               {"the application paused all along", 60, true, 0}};
  for (const Case& c : cases) {
    LocalAds ads;
    Rewards r;
    r.into(ads);
    ASSERT_TRUE(ads.rewardedVideoAvailable());
    ads.showRewardedVideo();
    EXPECT_FALSE(ads.rewardedVideoAvailable()) << c.name;
    ads.applicationPaused(c.paused);
    for (float t = 0; t < c.watched; t += 0.1f) ads.update(0.1f);
    if (ads.covering()) {
      EXPECT_TRUE(ads.press(LocalAds::closeRect(kScreen).center(), kScreen));
    }
    EXPECT_FALSE(ads.covering()) << c.name;
    for (int i = 0; i < 100; ++i) ads.update(0.1f);  // nothing comes later either
    EXPECT_EQ(r.paid, c.paid) << c.name;
  }
}

TEST(LocalAds, TheInterstitialTakesEveryPressAndClosesOnlyAfterItsWait) {
  LocalAds ads;
  EXPECT_FALSE(ads.interstitialReady());
  ads.showInterstitial();  // none loaded: nothing shows
  EXPECT_FALSE(ads.covering());
  ads.loadInterstitial();
  ASSERT_TRUE(ads.interstitialReady());
  ads.showInterstitial();
  ASSERT_EQ(ads.screen(), LocalAds::Screen::Interstitial);
  EXPECT_FALSE(ads.interstitialReady());  // shown once; the next one loads at the next level
  const Vec2 close = LocalAds::closeRect(kScreen).center();
  ads.update(LocalAds::kInterstitialCloseAfter - 0.5f);
  EXPECT_TRUE(ads.press(close, kScreen));  // too early: taken, not closed
  EXPECT_TRUE(ads.covering());
  ads.update(0.6f);
  EXPECT_TRUE(ads.press({540, 1500}, kScreen));  // elsewhere: taken, not closed
  EXPECT_TRUE(ads.covering());
  EXPECT_TRUE(ads.press(close, kScreen));
  EXPECT_FALSE(ads.covering());
  EXPECT_FALSE(ads.press(close, kScreen));  // the game's again
}

TEST(LocalAds, TheBannerStripSitsBelowTheGameButtons) {
  LocalAds ads;
  ads.loadBanner();
  // The lowest buttons of the game's screens start 50 px above the bottom of a 2340 px screen.
  Rect strip = LocalAds::bannerRect(kScreen);
  EXPECT_GE(strip.y, kScreen.y - 50);
  EXPECT_EQ(strip.y + strip.h, kScreen.y);
  EXPECT_TRUE(ads.press({540, kScreen.y - 5}, kScreen));
  EXPECT_FALSE(ads.press({540, kScreen.y - 60}, kScreen));
  ads.removeBanner();
  EXPECT_FALSE(ads.press({540, kScreen.y - 5}, kScreen));
}

TEST(LocalServices, APressOnAnAdvertNeverReachesTheGame) {
  LocalServices local;
  local.ads.initialize("key", {});
  local.ads.showRewardedVideo();
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  EXPECT_TRUE(local.takes(e, kScreen, {1, 1}));
  e.type = SDL_FINGERUP;
  EXPECT_TRUE(local.takes(e, kScreen, {1, 1}));
  // Closed with the press's release taken too; then presses are the game's.
  Vec2 close = LocalAds::closeRect(kScreen).center();
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(close.x / 2);
  e.button.y = static_cast<int>(close.y / 2);
  EXPECT_TRUE(local.takes(e, kScreen, {2, 2}));
  EXPECT_FALSE(local.network.covering());
  e.type = SDL_MOUSEBUTTONUP;
  EXPECT_TRUE(local.takes(e, kScreen, {2, 2}));
  e.type = SDL_MOUSEBUTTONDOWN;
  EXPECT_FALSE(local.takes(e, kScreen, {2, 2}));
  // The share panel takes the press that closes it.
  local.sharePanel.show("text", "cache/x.png");
  EXPECT_TRUE(local.takes(e, kScreen, {2, 2}));
  EXPECT_FALSE(local.sharePanel.visible());
}

}  // namespace
}  // namespace vx
