// The phone on a desktop: the window's size in pixels, the system language, the local clock, the
// user's cache folder, and a vibration shown as a short shake of the picture.
#pragma once

#include <string>

#include "engine/device/device.h"

struct SDL_Renderer;

namespace vx {

class SdlDevice : public Device {
 public:
  explicit SdlDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

  void vibrate() override;
  std::string systemLanguage() override;
  LocalDateTime now() override;
  std::string cacheDir() override;
  Vec2 screenSize() override;

  // The shake of the latest vibration at this moment (pixels), zero once it has died down.
  Vec2 shakeOffset(double nowSeconds) const;
  static constexpr double kShakeSeconds = 0.3;

 private:
  SDL_Renderer* renderer_;
  double shakeStart_ = -1;
  std::string cacheDir_;
};

}  // namespace vx
