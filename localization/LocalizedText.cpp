/*
 * Writes one of the component's two strings into the Text on the same object, chosen by the static
 * language of LocalizationManager.
 */
#include "localization/LocalizedText.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "localization/LocalizationManager.h"

VX_REGISTER_COMPONENT(LocalizedText);

void LocalizedText::check(vx::ComponentCheck& c) const {
  if (russian.empty()) c.error("russian", "is empty");
  if (english.empty()) c.error("english", "is empty");
  if (!gameObject().getComponent<vx::Text>()) c.error("", "needs a Text on its object");
}

void LocalizedText::start() {
  // Settled first, so the text does not depend on the manager having woken already.
  LocalizationManager::settleLanguage(engine());
  refresh();
}

void LocalizedText::refresh() {
  if (auto* t = gameObject().getComponent<vx::Text>())
    t->text = LocalizationManager::localization == 0 ? russian : english;
}
