/*
 * Connects the game to the advertising service across scene loads. awake() decides which copy is
 * kept, start() prepares the service and the reward handler, and the two View methods stop the
 * clock, note the reward in prise and ask for a video. The service's later callback reaches
 * RewardedVideoAdRewardedEvent(), which restarts the clock and stores the tips. The statics
 * outlast a single copy of the object, and videoAwaitingReward links a shown video with its
 * payment.
 */
#include "ads/GoogleMobileAdsDemoScript.h"

#include "ads/ActiveViewAds.h"
#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/ads.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/HelpTips.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "settings/consent.h"

VX_REGISTER_COMPONENT(GoogleMobileAdsDemoScript);

#ifndef VX_AD_APP_KEY
#error "VX_AD_APP_KEY is a build setting (CMake cache variable of the same name)"
#endif

const char* const GoogleMobileAdsDemoScript::YOUR_APP_KEY = VX_AD_APP_KEY;

vx::Static<int> GoogleMobileAdsDemoScript::Reklama{"GoogleMobileAdsDemoScript.Reklama", 1};
vx::Static<bool> GoogleMobileAdsDemoScript::rewardSubscribed{
    "GoogleMobileAdsDemoScript.rewardSubscribed", false};
vx::StaticValue<vx::CompRef<GoogleMobileAdsDemoScript>> GoogleMobileAdsDemoScript::survivor{
    "GoogleMobileAdsDemoScript.survivor", {}};
vx::Static<bool> GoogleMobileAdsDemoScript::videoAwaitingReward{
    "GoogleMobileAdsDemoScript.videoAwaitingReward", false};

const std::vector<std::string>& GoogleMobileAdsDemoScript::adKinds() {
  static const std::vector<std::string> kinds{"rewarded video", "interstitial", "offerwall",
                                              "banner"};
  return kinds;
}

const vx::MethodList& GoogleMobileAdsDemoScript::methods() const {
  static const vx::MethodList m{
      vx::method("ViewADSRewardPlusTWOtips", &GoogleMobileAdsDemoScript::ViewADSRewardPlusTWOtips),
      vx::method("ViewADSRewardPlusOne", &GoogleMobileAdsDemoScript::ViewADSRewardPlusOne),
      vx::method("RequestBanner", &GoogleMobileAdsDemoScript::RequestBanner)};
  return m;
}

void GoogleMobileAdsDemoScript::check(vx::ComponentCheck& c) const {
  const vx::GameObject& o = gameObject();
  if (o.name() != kName)
    c.error("", std::string("the ad-service object is named \"") + kName + "\"");
  if (o.tag() != kTag)
    c.error("", std::string("the ad-service object carries the tag \"") + kTag + "\"");
  // Only whole trees survive a load.
  if (o.parent()) c.error("", "the ad-service object is a root object");
  game::requireStartsWithScene(c, *this);
}

GoogleMobileAdsDemoScript* GoogleMobileAdsDemoScript::instance() {
  // The first get() reads the static, the second resolves the reference, which is empty before the
  // first wake.
  GoogleMobileAdsDemoScript* s = survivor.get().get();
  return s && s->isActiveAndEnabled() ? s : nullptr;
}

void GoogleMobileAdsDemoScript::awake() {
  vx::GameObject& o = gameObject();
  // The waking copy counts too: on the first load the count is 1 and this copy becomes the
  // survivor, on a reload it is 2 and the new copy is doomed.
  if (engine().countWithTag(kTag) >= 2) {
    doomed_ = true;
    engine().destroy(&o);
  } else {
    survivor = vx::CompRef<GoogleMobileAdsDemoScript>(this);
  }
  engine().keepAcrossLoads(&o);
}

void GoogleMobileAdsDemoScript::start() {
  // A destroyed object stays until the end of the frame, so a doomed copy can still get here;
  // without this return it could initialize the service again.
  if (doomed_) return;
  vx::AdService& ads = engine().ads();
  vx::Prefs& prefs = engine().prefs();
  // The key's presence picks the branch, not its value; on this path initialize() is not called
  // and no banner is requested.
  if (prefs.hasKey(keys::Reklama)) {
    Reklama = prefs.getInt(keys::Reklama);
    ads.removeBanner();
  } else {
    Reklama = 1;
    // The player's consent goes first: restricted until the age question has an answer.
    consent::sendStored(engine());
    ads.initialize(YOUR_APP_KEY, adKinds());
    invoke("RequestBanner", 3);
  }
  if (!rewardSubscribed) {
    rewardSubscribed = true;
    // The handler keeps a reference instead of a bare this, so a report that comes after the
    // object is gone does nothing.
    vx::CompRef<GoogleMobileAdsDemoScript> self(this);
    ads.setRewardedHandler([self](const std::string& placement) {
      if (GoogleMobileAdsDemoScript* s = self.get()) s->RewardedVideoAdRewardedEvent(placement);
    });
  }
}

void GoogleMobileAdsDemoScript::onApplicationPause(bool paused) {
  if (!doomed_) engine().ads().applicationPaused(paused);
}

void GoogleMobileAdsDemoScript::RequestBanner() {
  engine().ads().loadBanner();
}

void GoogleMobileAdsDemoScript::ViewADSRewardPlusTWOtips() {
  // Leaves before the clock is stopped: with no video there would be no reward callback to set
  // timeScale back to 1.
  if (!engine().ads().rewardedVideoAvailable()) return;
  prise = 0;
  engine().time().timeScale = 0;
  ActiveViewAds::secAds = 0;
  if (vx::GameObject* b = engine().find(kTwoTipsButton)) b->setActive(false);
  showVideo(0);
}

void GoogleMobileAdsDemoScript::ViewADSRewardPlusOne() {
  if (!engine().ads().rewardedVideoAvailable()) return;
  prise = 1;
  engine().time().timeScale = 0;
  ActiveViewAds::secAds = 0;
  showVideo(1);
}

void GoogleMobileAdsDemoScript::showVideo(int reward) {
  // A button bound to a reload's doomed copy still pays through the one handler: the reward
  // the player chose travels to the survivor.
  if (GoogleMobileAdsDemoScript* s = instance(); s && s != this) s->prise = reward;
  // Set before the call, so a reward reported from inside showRewardedVideo() is still accepted.
  videoAwaitingReward = true;
  engine().ads().showRewardedVideo();
}

void GoogleMobileAdsDemoScript::RewardedVideoAdRewardedEvent(const std::string&) {
  // Only a video the game started pays, and only once: a second report of the same video (or
  // one for a video nobody asked for) is dropped.
  if (!videoAwaitingReward) {
    vx::Log::warning("advert reward reported for no video the game showed; nothing paid");
    return;
  }
  videoAwaitingReward = false;
  engine().time().timeScale = 1;
  vx::Prefs& prefs = engine().prefs();
  // A prise of 1 adds one tip and 0 adds two: from 3 tips, a two-hint video leaves 5.
  if (prise == 1)
    HelpTips::add(prefs, 1);
  else if (prise == 0)
    HelpTips::add(prefs, 2);
  prefs.flush();
}
