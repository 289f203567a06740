/*
 * Runs a one-shot reward button whose used state is stored in the prefs and mirrored in saveVK.
 * start() reads that state back and drops a used button; a press pays, stores the mark and removes
 * the button before the page opens.
 */
#include "settings/VK.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/device/sharing.h"
#include "engine/prefs/prefs.h"
#include "game/HelpTips.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "settings/links.h"

VX_REGISTER_COMPONENT(VK);

const char* const VK::URL_VK = links::kVkPage;
vx::Static<int> VK::saveVK{"VK.saveVK", 0};

const vx::MethodList& VK::methods() const {
  static const vx::MethodList m{vx::method("ClickButtonVK", &VK::ClickButtonVK)};
  return m;
}

void VK::check(vx::ComponentCheck& c) const {
  if (!button.raw()) c.error("button", "is not set");
  game::requireStartsWithScene(c, *this);
}

void VK::start() {
  LoadingButtonVK();
}

void VK::LoadingButtonVK() {
  const vx::Prefs& prefs = engine().prefs();
  if (!prefs.hasKey(keys::VK)) return;
  saveVK = prefs.getInt(keys::VK);
  // Exactly 1 removes the button: a stored 0 or 2 leaves it in place.
  if (saveVK == 1)
    if (vx::GameObject* b = button.get()) engine().destroy(b);
}

void VK::ClickButtonVK() {
  // The button goes with the press (a reference to it reads as gone at once).
  vx::GameObject* b = button.get();
  // Once the button is gone a repeated call ends here, before paying again.
  if (!b) return;
  vx::Prefs& prefs = engine().prefs();
  HelpTips::add(prefs, kReward);
  saveVK = 1;
  prefs.setInt(keys::VK, 1);
  engine().destroy(b);
  // Flushed before the page opens, so the mark does not depend on the player coming back.
  prefs.flush();
  engine().links().openUrl(URL_VK);
}
