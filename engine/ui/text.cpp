/*
 * Turns the alignment name a Text stores into numbers, and reports bad field values through
 * check(). Both paths use parseAlignment, so the names it accepts and the names check() lets
 * through are the same.
 */
#include "engine/ui/text.h"

#include "engine/content/issues.h"

namespace vx {

VX_REGISTER_COMPONENT(Text);

bool Text::parseAlignment(std::string_view name, TextAlignment& out) {
  struct Named {
    const char* name;
    TextAlignment a;
  };
  static const Named kNames[] = {
      {"center", {0, 0}},    {"left", {-1, 0}},         {"right", {1, 0}},
      {"top", {0, 1}},       {"bottom", {0, -1}},       {"top-left", {-1, 1}},
      {"top-right", {1, 1}}, {"bottom-left", {-1, -1}}, {"bottom-right", {1, -1}},
  };
  // Names match exactly, case included. On failure `out` is left untouched, so callers go by the
  // return value.
  for (const Named& n : kNames) {
    if (name == n.name) {
      out = n.a;
      return true;
    }
  }
  return false;
}

TextAlignment Text::align() const {
  TextAlignment a;
  return parseAlignment(alignment, a) ? a : TextAlignment{};
}

void Text::check(ComponentCheck& c) const {
  TextAlignment a;
  if (!parseAlignment(alignment, a))
    c.error("alignment", "\"" + alignment +
                             "\" is not one of center, left, right, top, bottom, top-left, "
                             "top-right, bottom-left, bottom-right");
  if (fontSize <= 0) c.error("fontSize", "must be positive");
}

}  // namespace vx
