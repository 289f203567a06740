// The advertising scripts on small scenes: one service start and one reward handler however often
// the scene reloads, the survivor as the buttons' target, a video paying once and only when the
// game showed it, the stored no-ads bundle, and the four video buttons' binding, checks and log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/ActiveViewAds.h"
#include "ads/AdButton.h"
#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/content/loader.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/HelpTips.h"
#include "game/game_test_scene.h"
#include "game/keys.h"
#include "platform/headless/recording_services.h"

namespace {

using json = nlohmann::json;

json rewardObject() {
  return {{"name", "Reward"},
          {"tag", "ads"},
          {"components", {{{"type", "GoogleMobileAdsDemoScript"}}}}};
}

// A video button; a hidden one is shown by the test (as a screen shows its buttons), so its first
// check comes after the service has started.
json videoButton(const char* kind, int reward, bool sceneHandler = false, bool active = true) {
  json onClick = json::array();
  if (sceneHandler) onClick.push_back({{"target", "Reward"}, {"method", "ViewADSRewardPlusOne"}});
  return {{"name", "Video"},
          {"active", active},
          {"components",
           {{{"type", "Button"}, {"onClick", onClick}}, {{"type", kind}, {"rewardType", reward}}}}};
}

// A phone whose scene "Test" is built from objects given as JSON, with the recording services.
struct AdsPhone : game::test::Phone {
  explicit AdsPhone(json objects, int contentErrors = 0) {
    e.setAds(&ads);
    vx::ContentLoader loader;
    vx::ContentIssues issues;
    def = loader.buildScene("Test", {{"test.json", {{"objects", std::move(objects)}}}}, issues);
    EXPECT_EQ(issues.errorCount(), contentErrors) << issues.show();
    e.addScene(def);
  }
  void load() {
    e.loadSceneNow("Test");
    frame();
  }
  void reload() {
    e.loadScene("Test");
    frame();  // the load happens at the end of this frame
    frame();  // the new objects' first frame
  }
  void show(const char* name) {
    e.forEachObject([name](vx::GameObject& o) {
      if (o.name() == name) o.setActive(true);
    });
    frame();
  }
  AdButton* button() const {
    vx::GameObject* o = e.find("Video");
    return o ? o->getComponent<AdButton>() : nullptr;
  }
  vx::RecordingAds ads;
  std::shared_ptr<vx::SceneDef> def;
};

TEST(GoogleMobileAdsDemoScript, StartsOnceWithConsentFirstAndSubscribesOnceAcrossReloads) {
  AdsPhone phone(json::array({rewardObject()}));
  phone.ads.videoAvailable = true;
  phone.load();
  EXPECT_EQ(phone.ads.asked("init"), 1);
  EXPECT_EQ(phone.ads.appKey, "4b2e9a61c");
  EXPECT_EQ(phone.ads.kinds,
            (std::vector<std::string>{"rewarded video", "interstitial", "offerwall", "banner"}));
  // No age answer stored: restricted, and already so when the service started.
  EXPECT_EQ(phone.ads.consentAtInit["is_child_directed"], "true");
  EXPECT_EQ(phone.ads.consentAtInit["do_not_sell"], "true");
  for (int i = 0; i < 3; ++i) phone.reload();
  EXPECT_EQ(phone.e.countWithTag("ads"), 1);
  EXPECT_EQ(phone.ads.asked("init"), 1);
  // One video, one reward: a second handler would pay twice.
  GoogleMobileAdsDemoScript* ads = GoogleMobileAdsDemoScript::instance();
  ASSERT_NE(ads, nullptr);
  ads->ViewADSRewardPlusOne();
  ASSERT_TRUE(phone.ads.finishVideo());
  phone.frame();
  EXPECT_EQ(HelpTips::numberOfTips, 4);
  EXPECT_EQ(phone.prefs->getInt(keys::Help), 4);
}

// A service that reports rewards as a test says: twice for one video, or for none at all.
struct LooseAds : vx::NoAds {
  bool rewardedVideoAvailable() override { return true; }
  void setRewardedHandler(std::function<void(const std::string&)> h) override { handler = h; }
  std::function<void(const std::string&)> handler;
};

TEST(GoogleMobileAdsDemoScript, PaysOnceAndOnlyForAVideoTheGameShowed) {
  AdsPhone phone(json::array({rewardObject()}));
  LooseAds loose;
  phone.e.setAds(&loose);
  phone.load();
  ASSERT_TRUE(loose.handler);
  loose.handler("unasked");  // nobody asked for a video
  EXPECT_EQ(HelpTips::numberOfTips, 3);
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Warning, "for no video the game showed"));
  GoogleMobileAdsDemoScript* ads = GoogleMobileAdsDemoScript::instance();
  ads->ViewADSRewardPlusTWOtips();
  EXPECT_EQ(phone.e.time().timeScale, 0);
  loose.handler("video");
  loose.handler("video");  // the same video reported again
  EXPECT_EQ(HelpTips::numberOfTips, 5);
  EXPECT_EQ(phone.e.time().timeScale, 1);
}

TEST(GoogleMobileAdsDemoScript, WithTheBundleStoredOnlyRemovesTheBanner) {
  AdsPhone phone(json::array({rewardObject()}));
  phone.prefs->setInt(keys::Reklama, 0);
  phone.ads.videoAvailable = true;
  phone.load();
  for (int i = 0; i < 300; ++i) phone.frame();
  EXPECT_EQ(GoogleMobileAdsDemoScript::Reklama, 0);
  EXPECT_EQ(phone.ads.asked("banner-removed"), 1);
  EXPECT_EQ(phone.ads.asked("init"), 0);
  EXPECT_EQ(phone.ads.asked("banner"), 0);
  // A service never started has no video to show: the button does nothing.
  GoogleMobileAdsDemoScript::instance()->ViewADSRewardPlusOne();
  EXPECT_EQ(phone.ads.asked("video-show"), 0);
  EXPECT_EQ(phone.e.time().timeScale, 1);
}

TEST(AdButton, BindsToTheSurvivorEvenInTheFrameOfAReload) {
  // The button is live at the load, so it wakes while the reload's own "Reward" still stands.
  AdsPhone phone(json::array({rewardObject(), videoButton("AdButtonInitializer", 1)}));
  phone.ads.videoAvailable = true;
  phone.load();
  phone.reload();
  AdButton* b = phone.button();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->adsScript.get(), GoogleMobileAdsDemoScript::instance());
  b->button.get()->click();
  EXPECT_EQ(phone.ads.asked("video-show"), 1);
  ASSERT_TRUE(phone.ads.finishVideo());
  EXPECT_EQ(HelpTips::numberOfTips, 4);
}

TEST(AdButton, CheckingVariantsKeepOneHandlerAndHideWithoutAVideo) {
  for (const char* kind : {"AdButtonInitializer", "AdButtonInitializer1", "AdButtonInitializer2"}) {
    AdsPhone phone(json::array({rewardObject(), videoButton(kind, 0, false, false)}));
    phone.ads.videoAvailable = true;
    phone.load();
    phone.show("Video");
    for (int i = 0; i < 200; ++i) phone.frame();  // three checks and more
    AdButton* b = phone.button();
    ASSERT_NE(b, nullptr) << kind;
    EXPECT_EQ(b->button.get()->listenerCount(), 1u) << kind;
    EXPECT_TRUE(b->button.get()->interactable) << kind;
    b->button.get()->click();
    EXPECT_EQ(phone.ads.asked("video-show"), 1) << kind;
    phone.ads.finishVideo();
    EXPECT_EQ(HelpTips::numberOfTips, 5) << kind;
    // No video any more: the next check hides the button, once and for good.
    phone.ads.videoAvailable = false;
    vx::Log::clear();
    for (int i = 0; i < 200; ++i) phone.frame();
    EXPECT_FALSE(b->gameObject().activeSelf()) << kind;
    EXPECT_FALSE(b->button.get()->interactable) << kind;
    int lines = 0;
    for (const auto& l : vx::Log::lines())
      lines += l.level == vx::LogLevel::Info &&
               l.text == "AdButtonInitializer: Ads are not available. Disabling button.";
    EXPECT_EQ(lines, 1) << kind;
  }
}

TEST(AdButton, ProblemsAreLoggedAndLeaveTheButtonUnbound) {
  struct Case {
    const char* name;
    json objects;
    int contentErrors;
    vx::LogLevel level;
    const char* line;
    bool hidden;
  } cases[] = {
      {"no Reward", json::array({videoButton("AdButtonInitializer", 0)}), 0, vx::LogLevel::Error,
       "AdButtonInitializer: 'Reward' GameObject not found.", true},
      {"no Reward, then no script at the check",
       json::array({videoButton("AdButtonInitializer2", 0)}), 0, vx::LogLevel::Warning,
       "AdButtonInitializer: Ads script is not assigned.", true},
      {"Reward without the script",
       json::array({{{"name", "Reward"}, {"tag", "ads"}}, videoButton("AdButtonInitializer3", 0)}),
       0, vx::LogLevel::Error,
       "AdButtonInitializer: GoogleMobileAdsDemoScript not found on 'Reward' GameObject.", false},
      {"no Button",
       json::array({rewardObject(),
                    {{"name", "Video"}, {"components", {{{"type", "AdButtonInitializer1"}}}}}}),
       1, vx::LogLevel::Error, "AdButtonInitializer: No Button component found on the GameObject.",
       false},
  };
  for (const Case& c : cases) {
    AdsPhone phone(c.objects, c.contentErrors);
    phone.ads.videoAvailable = true;
    phone.load();
    phone.frame();
    EXPECT_TRUE(vx::Log::contains(c.level, c.line)) << c.name;
    vx::GameObject* o = phone.e.find("Video");
    EXPECT_EQ(o == nullptr, c.hidden) << c.name;
    AdButton* b = o ? o->getComponent<AdButton>() : nullptr;
    vx::Button* button = b ? b->button.get() : nullptr;
    if (button) {
      EXPECT_EQ(button->listenerCount(), 0u) << c.name;
    }
  }
}

TEST(AdButton, TheRebindingVariantRebindsEveryFrameOnlyWithoutSceneHandlers) {
  for (bool sceneHandler : {false, true}) {
    AdsPhone phone(
        json::array({rewardObject(), videoButton("AdButtonInitializer3", 1, sceneHandler)}));
    phone.ads.videoAvailable = false;  // it never hides itself
    phone.load();
    vx::Log::clear();
    for (int i = 0; i < 5; ++i) phone.frame();
    int lines = 0;
    for (const auto& l : vx::Log::lines())
      lines += l.text == "AdButtonInitializer: Link to method lost, reassigning...";
    EXPECT_EQ(lines, sceneHandler ? 0 : 5) << sceneHandler;
    AdButton* b = phone.button();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(b->button.get()->listenerCount(), 1u);
  }
}

TEST(ActiveViewAds, ShowsFromTheFirstFrameAtNinetySecondsAndHidesAtAHundred) {
  // Frame lengths that reach 90 s in different steps, the last one stepping over 90..91.
  for (float step : {1.0f / 60, 0.5f, 1.2f, 7.0f}) {
    AdsPhone phone(json::array(
        {{{"name", "Button"}, {"active", false}},
         {{"name", "Timer"},
          {"components", {{{"type", "ActiveViewAds"}, {"plusTwoTipsForAds", "Button"}}}}}}));
    phone.load();
    vx::GameObject* timer = phone.e.find("Timer");
    vx::GameObject* button = timer->getComponent<ActiveViewAds>()->plusTwoTipsForAds.raw();
    ActiveViewAds::secAds = 0;
    bool shownBefore90 = false, shownAt = false;
    // Until the count starts over at 100 s.
    for (float before = 0; ActiveViewAds::secAds >= before;) {
      before = ActiveViewAds::secAds;
      phone.e.frame(step);
      if (ActiveViewAds::secAds < before) break;
      if (ActiveViewAds::secAds < 90 && button->activeSelf()) shownBefore90 = true;
      if (ActiveViewAds::secAds >= 90) shownAt = shownAt || button->activeSelf();
    }
    EXPECT_FALSE(shownBefore90) << step;
    EXPECT_TRUE(shownAt) << step;
    EXPECT_FALSE(button->activeSelf()) << step;
    EXPECT_EQ(ActiveViewAds::secAds, 0.0f) << step;
  }
}

}  // namespace
