/*
 * The button reaches ButtonAnswer through the method list; it reads the field, tries both answers
 * and spawns one of two markers. The latch t covers success only, so a wrong answer after a win
 * still spawns a failure marker.
 */
#include "levels/shared/TextReplies.h"

#include "engine/content/issues.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/common/utf8_lower.h"

VX_REGISTER_COMPONENT(TextReplies);

const vx::MethodList& TextReplies::methods() const {
  // A function static: the list is built on the first call and shared by all instances.
  static const vx::MethodList m{vx::method("ButtonAnswer", &TextReplies::ButtonAnswer)};
  return m;
}

void TextReplies::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!iF.rawBase()) c.error("iF", level + ": not set");
  if (_answerNumber.empty())
    c.error("_answerNumber", level + ": empty, so an empty answer would win the level");
  if (_answerLetter.empty())
    c.error("_answerLetter", level + ": empty, so an empty answer would win the level");
  else if (levels::lowerUtf8(_answerLetter) != _answerLetter)
    c.error("_answerLetter",
            level + ": \"" + _answerLetter +
                "\" is not lower case; the lower-cased typed text never matches it");
}

void TextReplies::ButtonAnswer() {
  vx::InputField* field = iF.get();
  // Without a field the press is logged and counts as neither right nor wrong.
  if (!field) {
    vx::Log::error("TextReplies on " + gameObject().path() + ": no input field to read");
    return;
  }
  const std::string& s = field->text;
  // With "five" as the letter answer, "FIVE" is right but "five " with a trailing space is wrong.
  bool right = s == _answerNumber || levels::lowerUtf8(s) == _answerLetter;
  if (!right) {
    levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
    return;
  }
  if (t) return;
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}
