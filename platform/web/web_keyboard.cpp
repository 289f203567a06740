#include "platform/web/web_keyboard.h"

#include <emscripten.h>

#include "engine/ui/input_field.h"
#include "engine/ui/utf8.h"

namespace vx {

namespace {

// The byte length of the longest common prefix of two UTF-8 strings, in whole code points.
size_t commonPrefix(const std::string& a, const std::string& b) {
  size_t i = 0, lastBoundary = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    ++i;
    // A boundary is before a byte that does not continue a code point.
    if (i == a.size() || i == b.size() || (static_cast<unsigned char>(a[i]) & 0xC0) != 0x80)
      lastBoundary = i;
  }
  return lastBoundary;
}

}  // namespace

bool KeyboardBridge::fieldFocused() const {
  return InputField::focusedField() != nullptr;
}

void KeyboardBridge::showValue(const std::string& text) {
  mirror_ = text;
  EM_ASM({ Module.vexlornPage.keyboardValue(UTF8ToString($0)); }, text.c_str());
}

void KeyboardBridge::afterFrame() {
  InputField* f = InputField::focusedField();
  if (f != shown_) {
    shown_ = f;
    if (f) {
      mirror_ = f->text;
      EM_ASM({ Module.vexlornPage.keyboardShow(UTF8ToString($0)); }, f->text.c_str());
    } else {
      mirror_.clear();
      EM_ASM({ Module.vexlornPage.keyboardHide(); });
    }
    return;
  }
  if (f && f->text != mirror_) showValue(f->text);
}

void KeyboardBridge::typed(const std::string& value) {
  InputField* f = InputField::focusedField();
  if (!f || f != shown_) return;
  if (f->text != mirror_) mirror_ = f->text;
  size_t keep = commonPrefix(mirror_, value);
  size_t removed = utf8::length(std::string_view(mirror_).substr(keep));
  for (size_t i = 0; i < removed; ++i) f->backspace();
  if (keep < value.size()) f->insertText(value.substr(keep));
  // The field may have refused part of it (its letter limit, a line break): the input shows what
  // the field holds.
  if (f->text != value)
    showValue(f->text);
  else
    mirror_ = value;
}

void KeyboardBridge::enter() {
  if (InputField* f = InputField::focusedField()) f->endEdit();
  afterFrame();
}

}  // namespace vx
