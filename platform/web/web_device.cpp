#include "platform/web/web_device.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include <emscripten.h>

namespace vx {

// The page side of these lives in pre.js (Module.vexlornPage).

void WebDevice::vibrate() {
  EM_ASM({ Module.vexlornPage.vibrate(); });
}

std::string WebDevice::systemLanguage() {
  char code[8] = {};
  EM_ASM(
      {
        var lang = (navigator.language || "en").slice(0, 2).toLowerCase();
        stringToUTF8(lang, $0, $1);
      },
      code, sizeof code);
  return code[0] ? code : "en";
}

LocalDateTime WebDevice::now() {
  // emscripten's localtime takes the browser's time zone.
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(local.tm_gmtoff / 60)};
}

std::string WebDevice::cacheDir() {
  // /tmp is emscripten's in-memory file system: gone with the page, as a cache may be.
  const std::string dir = "/cache";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

}  // namespace vx
