#include "localization/RU.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"

VX_REGISTER_COMPONENT(RU);

const vx::MethodList& RU::methods() const {
  static const vx::MethodList m{vx::method("ClickButton", &RU::ClickButton)};
  return m;
}

void RU::check(vx::ComponentCheck& c) const {
  if (!localizationManager.rawBase()) c.error("localizationManager", "is not set");
}

void RU::ClickButton() {
  LocalizationManager::localization = 0;
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::Localization, 0);
  prefs.flush();
  if (LocalizationManager* m = localizationManager.get()) m->Lang();
}
