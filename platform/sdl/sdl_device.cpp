/*
 * Answers the engine's device questions from SDL, the C library and the environment. A vibration
 * only records its start time; shakeOffset later turns that time into a displacement, so its
 * caller must pass seconds from SDL_GetTicks64.
 */
#include "platform/sdl/sdl_device.h"

#include <cmath>
#include <ctime>
#include <filesystem>

#include <SDL2/SDL.h>

namespace vx {

namespace {
double seconds() {
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}
}  // namespace

void SdlDevice::vibrate() {
  shakeStart_ = seconds();
}

Vec2 SdlDevice::shakeOffset(double now) const {
  double t = now - shakeStart_;
  // A negative start means no vibration has happened yet.
  if (shakeStart_ < 0 || t < 0 || t > kShakeSeconds) return {};
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  // About 1 % of the width, dying away, a few swings a tenth of a second.
  float amp = static_cast<float>(w) * 0.012f * static_cast<float>(1 - t / kShakeSeconds);
  return {amp * static_cast<float>(std::sin(t * 2 * M_PI * 28)),
          amp * 0.5f * static_cast<float>(std::sin(t * 2 * M_PI * 21 + 1))};
}

std::string SdlDevice::systemLanguage() {
  std::string code = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // Copied before SDL_free, which releases the strings along with the list.
    if (locales[0].language) code = locales[0].language;
    SDL_free(locales);
  }
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return code.substr(0, 2);
}

LocalDateTime SdlDevice::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0; the offset turns from seconds into minutes, so
  // 19800 becomes 330.
  return {tm.tm_year + 1900,
          tm.tm_mon + 1,
          tm.tm_mday,
          tm.tm_hour,
          tm.tm_min,
          tm.tm_sec,
          static_cast<int>(tm.tm_gmtoff / 60)};
}

std::string SdlDevice::cacheDir() {
  // Worked out once, then kept. An empty variable counts as unset, and a failure to create the
  // folder still yields its path.
  if (cacheDir_.empty()) {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x)
      base = x;
    else if (const char* home = std::getenv("HOME"); home && *home)
      base = fs::path(home) / ".cache";
    else
      base = fs::temp_directory_path();
    std::error_code ec;
    fs::create_directories(base / "vexlorn", ec);
    cacheDir_ = (base / "vexlorn").string();
  }
  return cacheDir_;
}

Vec2 SdlDevice::screenSize() {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace vx
