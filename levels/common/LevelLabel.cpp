/*
 * Picks one of two stored words once, at start, from the global language number, while check()
 * reports a missing Text or an empty word at content load.
 */
#include "levels/common/LevelLabel.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "levels/common/content_checks.h"
#include "localization/LocalizationManager.h"

VX_REGISTER_COMPONENT(LevelLabel);

void LevelLabel::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!getComponent<vx::Text>()) c.error("", level + ": a LevelLabel needs a Text on its object");
  if (ru.empty()) c.error("ru", level + ": empty");
  if (en.empty()) c.error("en", level + ": empty");
}

void LevelLabel::start() {
  vx::Text* t = getComponent<vx::Text>();
  // The missing Text is an error in check(), so here the label just does nothing.
  if (!t) return;
  // Another value leaves the scene's text, as the interface texts do.
  const int lang = LocalizationManager::localization;
  if (lang == 0)
    t->text = ru;
  else if (lang == 1)
    t->text = en;
}
