/*
 * On waking, the component takes the Button beside it, finds the ad script and replaces the
 * button's listeners with one that calls the script method chosen by rewardType. The checking kind
 * then runs a coroutine that sets interactable and deactivates the object, while the rebinding
 * kind works from update(). Both go back through bindClick(), which does nothing until button and
 * adsScript both resolve.
 */
#include "ads/AdButton.h"

#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/ads.h"

namespace {
constexpr const char* kNoButton =
    "AdButtonInitializer: No Button component found on the GameObject.";
constexpr const char* kNoReward = "AdButtonInitializer: 'Reward' GameObject not found.";
constexpr const char* kNoScript =
    "AdButtonInitializer: GoogleMobileAdsDemoScript not found on 'Reward' GameObject.";
constexpr const char* kNotAvailable =
    "AdButtonInitializer: Ads are not available. Disabling button.";
constexpr const char* kNotAssigned = "AdButtonInitializer: Ads script is not assigned.";
constexpr const char* kRelink = "AdButtonInitializer: Link to method lost, reassigning...";
}  // namespace

void AdButton::check(vx::ComponentCheck& c) const {
  if (!getComponent<vx::Button>()) c.error("", "a rewarded-video button needs a Button beside it");
  if (rewardType != PlusTwoTips && rewardType != PlusOneTip)
    c.error("rewardType", "is 0 (two hints) or 1 (one hint)");
}

void AdButton::awake() {
  button = vx::CompRef<vx::Button>(getComponent<vx::Button>());
  if (!button.get()) {
    vx::Log::error(kNoButton);
    return;
  }
  woke_ = true;
  findAndBind();
  // Starts even when findAndBind() failed: the first check then sees no script, logs a warning and
  // hides the object.
  if (kind_ == Kind::Checking) startRoutine(checkAvailability());
}

void AdButton::findAndBind() {
  GoogleMobileAdsDemoScript* script = GoogleMobileAdsDemoScript::instance();
  if (!script) {
    vx::GameObject* reward = engine().find(GoogleMobileAdsDemoScript::kName);
    if (!reward) {
      vx::Log::error(kNoReward);
      return;
    }
    script = reward->getComponent<GoogleMobileAdsDemoScript>();
    if (!script) {
      vx::Log::error(kNoScript);
      return;
    }
  }
  adsScript = vx::CompRef<GoogleMobileAdsDemoScript>(script);
  bindClick();
}

void AdButton::bindClick() {
  vx::Button* b = button.get();
  if (!adsScript.get() || !b) return;
  // Clearing first keeps one listener however often this runs; without it each availability check
  // would stack another, and one click would call the ad script once for each.
  b->removeAllListeners();
  // The listener holds a reference that is looked up at click time, so a click does nothing once
  // the script is gone.
  vx::CompRef<GoogleMobileAdsDemoScript> ads = adsScript;
  if (rewardType == PlusTwoTips)
    b->addListener([ads] {
      if (GoogleMobileAdsDemoScript* s = ads.get()) s->ViewADSRewardPlusTWOtips();
    });
  else if (rewardType == PlusOneTip)
    b->addListener([ads] {
      if (GoogleMobileAdsDemoScript* s = ads.get()) s->ViewADSRewardPlusOne();
    });
}

vx::Routine AdButton::checkAvailability() {
  for (;;) {
    if (adsScript.get()) {
      const bool available = engine().ads().rewardedVideoAvailable();
      if (vx::Button* b = button.get()) b->interactable = available;
      if (available) {
        bindClick();
      } else {
        vx::Log::info(kNotAvailable);
        gameObject().setActive(false);
      }
    } else {
      vx::Log::warning(kNotAssigned);
      gameObject().setActive(false);
    }
    co_await vx::WaitSeconds{checkInterval};
  }
}

void AdButton::update() {
  if (kind_ != Kind::Rebinding || !woke_) return;
  vx::Button* b = button.get();
  // onClick holds the scene's own handlers, apart from listeners added in code, so bindClick()
  // does not make it non-empty.
  if (b && b->onClick.empty()) {
    vx::Log::info(kRelink);
    bindClick();
  }
}
