/*
 * Each click lowers the count, handles running out, and only then updates the text, so the counter
 * goes from 1 straight to 999 and 0 is never shown.
 */
#include "levels/redbutton/RedButton.h"

#include <string>

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(RedButton);

const vx::MethodList& RedButton::methods() const {
  static const vx::MethodList m{vx::method("ButtonClick", &RedButton::ButtonClick)};
  return m;
}

void RedButton::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!textNumberClick.rawBase())
    c.error("textNumberClick",
            levels::levelOf(gameObject()) + ": not set, the count would not show");
}

void RedButton::ButtonClick() {
  --_numberClick;
  // `<=` also covers a scene count of 0 or less, which runs out on the first click.
  if (_numberClick <= 0) {
    levels::wrongAnswer(*this, _prefabFalse);
    _numberClick = 999;
  }
  if (vx::Text* shown = textNumberClick.get()) shown->text = std::to_string(_numberClick);
}
