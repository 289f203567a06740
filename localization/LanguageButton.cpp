#include "localization/LanguageButton.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/LevelTextData.h"
#include "game/keys.h"
#include "localization/LocalizedText.h"

const vx::MethodList& LanguageButton::methods() const {
  static const vx::MethodList m{vx::method("ClickButton", &LanguageButton::ClickButton)};
  return m;
}

void LanguageButton::check(vx::ComponentCheck& c) const {
  if (!localizationManager.rawBase()) c.error("localizationManager", "is not set");
}

void LanguageButton::ClickButton() {
  LocalizationManager::localization = language_;
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::Localization, language_);
  prefs.flush();
  if (LocalizationManager* m = localizationManager.get()) m->Lang();
  // The level's question, hint and victory line and the scene's other texts in both languages
  // follow at once, not at the next load.
  engine().forEachObject([](vx::GameObject& o) {
    if (auto* texts = o.getComponent<LevelTextData>()) texts->refill();
    if (auto* text = o.getComponent<LocalizedText>()) text->refresh();
  });
}
