// A text of the scene in both languages that the interface text table does not hold (the
// settings' footer lines, a shop row's caption): written when the scene starts and again at a
// switch of language.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class LocalizedText : public vx::Component {
  VX_COMPONENT(LocalizedText)
 public:
  std::string russian;
  std::string english;

  void fields(vx::FieldVisitor& f) override {
    f("russian", russian);
    f("english", english);
  }
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  // Writes the text of the interface language on the object's text field.
  void refresh();
};
