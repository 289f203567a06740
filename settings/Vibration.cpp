/*
 * Keeps one on/off state in four places that must agree: the static flag, gradle, the inverted
 * isSwitching and the shown picture. start() fills them from the prefs, and each press flips them
 * together and writes gradle back at once.
 */
#include "settings/Vibration.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "game/start_checks.h"

VX_REGISTER_COMPONENT(Vibration);

vx::Static<bool> Vibration::vibration{"Vibration.vibration", true};

const vx::MethodList& Vibration::methods() const {
  static const vx::MethodList m{
      vx::method("ButtonSwitchVibration", &Vibration::ButtonSwitchVibration)};
  return m;
}

void Vibration::check(vx::ComponentCheck& c) const {
  if (_off.name.empty()) c.error("_off", "is not set");
  if (_on.name.empty()) c.error("_on", "is not set");
  if (!imageVibration.rawBase()) c.error("imageVibration", "is not set");
  game::requireStartsWithScene(c, *this);
}

void Vibration::start() {
  LoadingVibration();
}

void Vibration::show(const vx::Picture& p) {
  if (vx::Image* im = imageVibration.get()) im->picture = p;
}

void Vibration::LoadingVibration() {
  const vx::Prefs& prefs = engine().prefs();
  // Without a key the flag keeps its value and the picture stays as the scene set it; isSwitching
  // is false, so the first press turns vibration off.
  if (!prefs.hasKey(keys::SaveVibr)) return;
  gradle = prefs.getInt(keys::SaveVibr);
  // A stored 2 gives vibration true, the _on picture and isSwitching false; the next press stores
  // 0.
  vibration = gradle != 0;
  show(gradle != 0 ? _on : _off);
  isSwitching = gradle == 0;
}

void Vibration::ButtonSwitchVibration() {
  if (isSwitching) {
    gradle = 1;
    vibration = true;
    show(_on);
    isSwitching = false;
  } else {
    gradle = 0;
    vibration = false;
    show(_off);
    isSwitching = true;
  }
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::SaveVibr, gradle);
  prefs.flush();
}
