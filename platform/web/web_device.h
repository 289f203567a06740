// The phone as the browser offers it: the page's language and clock, addresses opened in a new
// tab, sharing through the browser's share sheet (a download of the picture where there is
// none), vibration where the browser has it, and a cache folder in memory.
#pragma once

#include <string>

#include "engine/device/device.h"

namespace vx {

class WebDevice : public Device {
 public:
  void vibrate() override;
  std::string systemLanguage() override;
  LocalDateTime now() override;
  void openUrl(const std::string& url) override;
  std::string cacheDir() override;
  void share(const std::string& file, const std::string& subject, const std::string& text) override;
  Vec2 screenSize() override { return screen_; }

  // The canvas in device pixels, as the renderer draws it.
  void setScreenSize(Vec2 pixels) { screen_ = pixels; }

 private:
  Vec2 screen_{1080, 2340};
};

}  // namespace vx
