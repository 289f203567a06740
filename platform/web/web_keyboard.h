// The phone's on-screen keyboard for the game's text fields. The page keeps a hidden <input>;
// while a field has the focus that input is focused too (the browser shows its keyboard), and
// whatever the input comes to hold is mirrored into the field as the player's typing: letters
// added at the end are typed, letters taken off the end are backspaced, Enter ends the edit.
#pragma once

#include <string>

namespace vx {

class InputField;

class KeyboardBridge {
 public:
  // After each frame: shows or hides the keyboard as a field gains or loses the focus, and puts
  // text the game set into the hidden input.
  void afterFrame();
  // The hidden input now holds `value` (the whole text, UTF-8).
  void typed(const std::string& value);
  // Enter on the keyboard.
  void enter();
  bool fieldFocused() const;

 private:
  void showValue(const std::string& text);
  InputField* shown_ = nullptr;  // the field the keyboard is open for
  std::string mirror_;           // what the hidden input holds
};

}  // namespace vx
