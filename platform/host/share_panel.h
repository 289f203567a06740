// What a desktop shows for a share, having no share sheet: a small panel with the message and
// where the picture was saved (the message is on the clipboard too). A press anywhere closes it.
#pragma once

#include <string>

namespace vx {

class SharePanel {
 public:
  void show(std::string message, std::string file) {
    message_ = std::move(message);
    file_ = std::move(file);
    visible_ = changed_ = true;
  }
  // True when the panel was up (and took the press, closing).
  bool press() {
    if (!visible_) return false;
    visible_ = false;
    changed_ = true;
    return true;
  }
  bool visible() const { return visible_; }
  const std::string& message() const { return message_; }
  const std::string& file() const { return file_; }
  bool takeChanged() {
    bool c = changed_;
    changed_ = false;
    return c;
  }

 private:
  std::string message_, file_;
  bool visible_ = false;
  bool changed_ = false;
};

}  // namespace vx
