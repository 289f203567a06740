// The phone as the headless backend plays it: a language, a screen, a clock that runs with the
// frames, and a record of every vibration.
#pragma once

#include <string>

#include "engine/device/device.h"

namespace vx {

class HeadlessDevice : public Device {
 public:
  HeadlessDevice();
  ~HeadlessDevice() override;

  void vibrate() override { ++vibrations; }
  std::string systemLanguage() override { return language; }
  LocalDateTime now() override;
  std::string cacheDir() override;
  Vec2 screenSize() override { return screen; }

  void setClock(const LocalDateTime& t);
  void advanceClock(double seconds) { clockSeconds_ += seconds; }
  // The phone's time zone, as minutes ahead of UTC. A change moves the wall clock, not the
  // instant (a journey, or the start of summer time).
  void setUtcOffset(int minutes) {
    clockSeconds_ += (minutes - utcOffsetMinutes_) * 60.0;
    utcOffsetMinutes_ = minutes;
  }
  int utcOffset() const { return utcOffsetMinutes_; }
  // A new process: the records start afresh (the clock and language stay: they are the phone's).
  void resetRecords();

  std::string language = "en";
  Vec2 screen{1080, 2340};
  // A cache folder that nothing can be written into (a file stands where a folder would be, which
  // stops any user, the superuser too).
  bool cacheReadOnly = false;
  int vibrations = 0;

  // Days since 1970-01-01 for a civil date, and back (proleptic Gregorian).
  static long daysFromCivil(int y, int m, int d);
  static void civilFromDays(long z, int& y, int& m, int& d);

 private:
  double clockSeconds_;  // the wall clock, as seconds since 1970-01-01 00:00 of its own zone
  int utcOffsetMinutes_ = 0;
  std::string cacheDir_;
};

}  // namespace vx
