#include "localization/EU.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"

VX_REGISTER_COMPONENT(EU);

const vx::MethodList& EU::methods() const {
  static const vx::MethodList m{vx::method("ClickButton", &EU::ClickButton)};
  return m;
}

void EU::check(vx::ComponentCheck& c) const {
  if (!localizationManager.rawBase()) c.error("localizationManager", "is not set");
}

void EU::ClickButton() {
  LocalizationManager::localization = 1;
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::Localization, 1);
  prefs.flush();
  if (LocalizationManager* m = localizationManager.get()) m->Lang();
}
