/*
 * Judges a typed answer when OnDown is called through the method table: the language selects the
 * accepted spellings, and the match selects which template is spawned.
 */
#include "levels/oval/WinTextForOval.h"

#include <string>

#include "engine/content/issues.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "localization/LocalizationManager.h"

VX_REGISTER_COMPONENT(WinTextForOval);

namespace {

// Every language except 0 falls through to the second list, so OnDown rules out other codes before
// calling this.
bool isAnswer(int language, const std::string& s) {
  if (language == 0) return s == "4" || s == "Четыре" || s == "четыре";
  return s == "2" || s == "Two" || s == "two";
}

}  // namespace

const vx::MethodList& WinTextForOval::methods() const {
  static const vx::MethodList m{vx::method("OnDown", &WinTextForOval::OnDown)};
  return m;
}

void WinTextForOval::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!_inputField.rawBase()) c.error("_inputField", levels::levelOf(gameObject()) + ": not set");
}

void WinTextForOval::OnDown() {
  int language = LocalizationManager::localization;
  if (language != 0 && language != 1) return;
  vx::InputField* field = _inputField.get();
  // Without a field there is no text to judge, so this logs and returns before either marker can
  // spawn.
  if (!field) {
    vx::Log::error("WinTextForOval on " + gameObject().path() + ": no input field to read");
    return;
  }
  if (!isAnswer(language, field->text)) {
    levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
    return;
  }
  // Tested only after the text proved right, so wrong text still fails after a win: "two", "2",
  // "3" gives one success, then nothing, then one failure.
  if (t) return;
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}
