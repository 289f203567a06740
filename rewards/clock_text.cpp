/*
 * Turns local date-times and time spans into fixed texts and back. Both parsers walk the text from
 * left to right with one position that digitsAt and charAt advance only on a match, and give up
 * with nullopt at the first mismatch. parseInstant checks the ranges, settles which UTC offset
 * applies and leaves the arithmetic to epochSeconds, which builds on daysFromCivil. No state is
 * kept between calls.
 */
#include "rewards/clock_text.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace rewards {

namespace {

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula free of special cases.
  y -= m <= 2;
  // Rounds down for negative years too, where plain division would round towards zero: -1 gives
  // era -1 and year 399 within it.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of a year that begins on 1 March: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For
  // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

bool leapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table; parseInstant tests it first.
  return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Reads exactly `digits` decimal digits at `pos`, moving past them.
std::optional<int> digitsAt(std::string_view s, size_t& pos, size_t digits) {
  if (pos + digits > s.size()) return std::nullopt;
  int v = 0;
  for (size_t i = 0; i < digits; ++i) {
    const char c = s[pos + i];
    // The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte can be.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  pos += digits;
  return v;
}

// Leaves the position alone on a mismatch, so a caller can try another character at the same
// place.
bool charAt(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

int64_t epochSeconds(const vx::LocalDateTime& t) {
  // The offset is subtracted to reach UTC: 15:30 at +180 minutes is 12:30 UTC.
  return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second -
         static_cast<int64_t>(t.utcOffsetMinutes) * 60;
}

std::string formatInstant(const vx::LocalDateTime& t) {
  // The sign is split off first so that hours and minutes both print as positive numbers: -270
  // becomes "-04:30".
  const int offset = t.utcOffsetMinutes < 0 ? -t.utcOffsetMinutes : t.utcOffsetMinutes;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return buf;
}

std::optional<int64_t> parseInstant(const std::string& text, int localOffsetMinutes) {
  const std::string_view s = text;
  size_t pos = 0;
  vx::LocalDateTime t;
  const auto year = digitsAt(s, pos, 4);
  if (!year || !charAt(s, pos, '-')) return std::nullopt;
  const auto month = digitsAt(s, pos, 2);
  if (!month || !charAt(s, pos, '-')) return std::nullopt;
  const auto day = digitsAt(s, pos, 2);
  if (!day || !(charAt(s, pos, 'T') || charAt(s, pos, ' '))) return std::nullopt;
  const auto hour = digitsAt(s, pos, 2);
  if (!hour || !charAt(s, pos, ':')) return std::nullopt;
  const auto minute = digitsAt(s, pos, 2);
  if (!minute || !charAt(s, pos, ':')) return std::nullopt;
  const auto second = digitsAt(s, pos, 2);
  if (!second) return std::nullopt;
  // digitsAt only vouches for digits, so the ranges are checked here, the month before daysInMonth
  // uses it. A leap second written as 60 is refused.
  if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59)
    return std::nullopt;
  t.year = *year;
  t.month = *month;
  t.day = *day;
  t.hour = *hour;
  t.minute = *minute;
  t.second = *second;
  t.utcOffsetMinutes = localOffsetMinutes;
  if (pos < s.size()) {
    if (s[pos] == 'Z') {
      ++pos;
      t.utcOffsetMinutes = 0;
    } else if (s[pos] == '+' || s[pos] == '-') {
      const int sign = s[pos] == '-' ? -1 : 1;
      ++pos;
      const auto oh = digitsAt(s, pos, 2);
      if (!oh || !charAt(s, pos, ':')) return std::nullopt;
      const auto om = digitsAt(s, pos, 2);
      if (!om || *oh > 18 || *om > 59) return std::nullopt;
      // The sign covers hours and minutes alike: "-04:30" is -(4 * 60 + 30) = -270.
      t.utcOffsetMinutes = sign * (*oh * 60 + *om);
    }
    if (pos != s.size()) return std::nullopt;
  }
  return epochSeconds(t);
}

std::string formatSpan(int64_t seconds) {
  const bool negative = seconds < 0;
  // Kept unsigned so the most negative value has a magnitude too.
  uint64_t rest = negative ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
  // 93600 seconds split into 1 day and a rest of 7200, printed as "1.02:00:00".
  const uint64_t days = rest / 86400;
  rest %= 86400;
  char buf[48];
  if (days > 0)
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu:%02llu:%02llu", negative ? "-" : "",
                  static_cast<unsigned long long>(days),
                  static_cast<unsigned long long>(rest / 3600),
                  static_cast<unsigned long long>(rest % 3600 / 60),
                  static_cast<unsigned long long>(rest % 60));
  else
    std::snprintf(buf, sizeof buf, "%s%02llu:%02llu:%02llu", negative ? "-" : "",
                  static_cast<unsigned long long>(rest / 3600),
                  static_cast<unsigned long long>(rest % 3600 / 60),
                  static_cast<unsigned long long>(rest % 60));
  return buf;
}

std::optional<int64_t> parseSpan(const std::string& text) {
  const std::string_view s = text;
  size_t pos = 0;
  const bool negative = charAt(s, pos, '-');
  // Days and a dot, or straight into the hours: read a run of digits and see what follows.
  int64_t days = 0;
  size_t start = pos;
  // Stopping at nine digits keeps the day count well inside 64 bits, also once multiplied by
  // 86400. A longer run does not end at a dot and fails as hours below.
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && pos - start < 9)
    ++pos;
  if (pos < s.size() && s[pos] == '.' && pos > start) {
    days = std::stoll(std::string(s.substr(start, pos - start)));
    ++pos;
  } else {
    // No day part, so the same digits are read again as hours.
    pos = start;
  }
  const auto hours = digitsAt(s, pos, 2);
  if (!hours || !charAt(s, pos, ':')) return std::nullopt;
  const auto minutes = digitsAt(s, pos, 2);
  if (!minutes || !charAt(s, pos, ':')) return std::nullopt;
  const auto secs = digitsAt(s, pos, 2);
  if (!secs || *hours > 23 || *minutes > 59 || *secs > 59) return std::nullopt;
  if (pos < s.size()) {
    // A fraction of a second: a dot and up to seven digits.
    if (s[pos] != '.' || pos + 1 == s.size() || s.size() - pos - 1 > 7) return std::nullopt;
    // The fraction must be digits, but its value is dropped without rounding.
    for (size_t i = pos + 1; i < s.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
  }
  const int64_t total = days * 86400 + *hours * 3600 + *minutes * 60 + *secs;
  return negative ? -total : total;
}

}  // namespace rewards
