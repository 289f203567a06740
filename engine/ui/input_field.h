// A one-line text field the player types into.
//
// Focus: a press on an interactable field focuses it; there is one focused field at a time
// (focusedField(), where the backend sends typed text and the Enter key: insertText, backspace,
// endEdit). A press anywhere else ends the edit, as does focusing another field; a field that
// stops being live, enabled or interactable loses focus without running onEndEdit.
//
// Text is UTF-8. characterLimit counts code points (a Cyrillic letter is one), backspace removes
// one whole code point, typed line breaks and other control characters are dropped. The Text
// in textComponent shows `text` (also when a script writes `text` directly: it follows in the
// next frame update); the placeholder shows only while the text is empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/transient.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"

namespace vx {

class InputField final : public UiElement {
  VX_COMPONENT(InputField)
 public:
  std::string text;
  CompRef<Text> textComponent;
  CompRef<Text> placeholder;
  int characterLimit = 0;  // 0: none
  bool interactable = true;
  std::vector<Binding> onValueChanged;
  std::vector<Binding> onEndEdit;

  void fields(FieldVisitor& f) override {
    f("text", text);
    f("textComponent", textComponent);
    f("placeholder", placeholder);
    f("characterLimit", characterLimit);
    f("interactable", interactable);
    f("onValueChanged", onValueChanged);
    f("onEndEdit", onEndEdit);
  }
  void check(ComponentCheck& c) const override;

  // The text, cut to the limit; the value-changed handlers run when it changes.
  void setText(const std::string& value);
  void setTextWithoutNotify(const std::string& value);
  // Typed text, appended (as much as the limit leaves room for).
  void insertText(const std::string& utf8);
  // Removes the last code point.
  void backspace();

  void focus();
  // Ends the edit of the focused field: it loses focus and the end-edit handlers run.
  void endEdit();
  bool focused() const { return focusedField() == this; }
  static InputField* focusedField();

  bool isInteractable() const;
  // The caret blinks (half a second on, half off) while focused, and shows at once after each
  // edit.
  bool caretVisible() const;

  // Handlers added at run time, given the text; removeAllListeners clears these only.
  void addValueChangedListener(std::function<void(const std::string&)> fn);
  void addEndEditListener(std::function<void(const std::string&)> fn);
  void removeAllListeners();

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onPointerDown() override;

 protected:
  bool takesPointer() const override { return true; }

 private:
  void changed();
  void showText();
  void releaseFocus();
  struct State {
    std::vector<std::function<void(const std::string&)>> valueChanged, endEdit;
    float caretTime = 0;
  };
  Transient<State> run_;
};

// The scenario runner's `type`: the player focuses the field and types the text. Refused (with
// an information line in the log) when the field is not live and enabled or not interactable.
bool typeAsPlayer(InputField& field, const std::string& utf8);
// The scenario runner's `clear`: the player focuses the field and erases it with one backspace a
// character (the value-changed handlers run each time). Refused as `type` is.
bool clearAsPlayer(InputField& field);

}  // namespace vx
