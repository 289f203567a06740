// A text on the interface, inside its object's rectangle: UTF-8 (Cyrillic included), a font
// size in canvas units, a colour and an alignment. Takes no pointer unless raycastTarget is on.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ui_element.h"

namespace vx {

// Where the text sits in its rectangle: horizontal -1 left, 0 centre, 1 right; vertical -1
// bottom, 0 middle, 1 top.
struct TextAlignment {
  int horizontal = 0;
  int vertical = 0;
  bool operator==(const TextAlignment&) const = default;
};

class Text final : public UiElement {
  VX_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 40;
  Color color{0.2f, 0.2f, 0.2f, 1};
  // "center", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left",
  // "bottom-right" ("left" alone is the middle of the left edge).
  std::string alignment = "center";
  bool raycastTarget = false;

  void fields(FieldVisitor& f) override {
    f("text", text);
    f("fontSize", fontSize);
    f("color", color);
    f("alignment", alignment);
    f("raycastTarget", raycastTarget);
  }
  void check(ComponentCheck& c) const override;

  // The alignment as numbers (centre for a name outside the set).
  TextAlignment align() const;
  static bool parseAlignment(std::string_view name, TextAlignment& out);

 protected:
  bool takesPointer() const override { return raycastTarget; }
};

}  // namespace vx
