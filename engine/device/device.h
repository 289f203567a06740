// The phone itself, as a backend provides it. Advertising, purchases, sharing and outward links
// are service providers of their own (engine/device/services.h).
#pragma once

#include <string>

#include "engine/math/vec.h"

namespace vx {

// The phone's wall clock, and how far that is ahead of UTC (a journey or summer time moves it).
struct LocalDateTime {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int utcOffsetMinutes = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual void vibrate() = 0;
  // Two-letter system language code, lower case ("ru", "en", "uk", ...).
  virtual std::string systemLanguage() = 0;
  virtual LocalDateTime now() = 0;
  // A folder for temporary files (shared screenshots), existing.
  virtual std::string cacheDir() = 0;
  // The screen (or window) in pixels.
  virtual Vec2 screenSize() = 0;
};

}  // namespace vx
