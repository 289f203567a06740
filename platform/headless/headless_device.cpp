/*
 * Simulates a phone's clock and cache folder for headless runs. The clock is one count of
 * wall-clock seconds, which setClock() and now() convert from and to a calendar date through the
 * two day-count functions. The cache folder is made in the temporary directory when first asked
 * for and removed with the device.
 */
#include "platform/headless/headless_device.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace vx {

HeadlessDevice::HeadlessDevice() {
  // The phone's clock starts at the machine's time; scenarios set it.
  using namespace std::chrono;
  clockSeconds_ =
      static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

HeadlessDevice::~HeadlessDevice() {
  if (!cacheDir_.empty()) {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(cacheDir_, ec);
  }
}

// Counts years from March, so that a leap day comes last, in eras of 400 years (146097 days). For
// 1970-01-01 the year becomes 1969, era 4 with 369 years over; day 306 of that year makes 719468
// in all, and subtracting 719468 gives 0.
long HeadlessDevice::daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

// The same steps backwards: 0 becomes day 135080 of era 4, then year 369 of the era and day 306,
// which is 1 January 1970.
void HeadlessDevice::civilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long yy = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

void HeadlessDevice::setClock(const LocalDateTime& t) {
  clockSeconds_ = static_cast<double>(daysFromCivil(t.year, t.month, t.day)) * 86400.0 +
                  t.hour * 3600.0 + t.minute * 60.0 + t.second;
}

LocalDateTime HeadlessDevice::now() {
  long total = static_cast<long>(clockSeconds_ >= 0 ? clockSeconds_ : clockSeconds_ - 1);
  // Division rounds toward zero, so a negative total is shifted to round down: -1 gives day -1 and
  // a rest of 86399, which is 23:59:59 on 1969-12-31.
  long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
  long rest = total - days * 86400;
  LocalDateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  t.utcOffsetMinutes = utcOffsetMinutes_;
  return t;
}

std::string HeadlessDevice::cacheDir() {
  if (cacheDir_.empty()) {
    static std::atomic<int> counter{0};
    // The process id and the counter keep the folders of parallel runs and of several devices
    // apart.
    auto dir = std::filesystem::temp_directory_path() /
               ("vexlorn-cache-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    cacheDir_ = dir.string();
  }
  if (!cacheReadOnly) return cacheDir_;
  // The flag is looked at on each call, so a test can switch it at any time; the real folder stays
  // as it was.
  auto blocked = std::filesystem::path(cacheDir_) / "read-only";
  std::error_code ec;
  if (!std::filesystem::exists(blocked, ec)) std::ofstream(blocked).put('\n');
  return (blocked / "cache").string();
}

void HeadlessDevice::resetRecords() {
  vibrations = 0;
}

}  // namespace vx
