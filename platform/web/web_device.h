// The phone as the browser offers it: the page's language and clock, vibration where the browser
// has it, and a cache folder in memory.
#pragma once

#include <string>

#include "engine/device/device.h"

namespace vx {

class WebDevice : public Device {
 public:
  void vibrate() override;
  std::string systemLanguage() override;
  LocalDateTime now() override;
  std::string cacheDir() override;
  Vec2 screenSize() override { return screen_; }

  // The canvas in device pixels, as the renderer draws it.
  void setScreenSize(Vec2 pixels) { screen_ = pixels; }

 private:
  Vec2 screen_{1080, 2340};
};

}  // namespace vx
