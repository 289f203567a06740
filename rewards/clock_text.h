// The texts the rewards keep in the store: the moment of the last daily-bonus claim and the time
// left on the special offer. Both forms are fixed and independent of the phone's locale, so a
// change of the phone's language or date format never makes a stored value unreadable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/device.h"

namespace rewards {

// Seconds since 1970-01-01 00:00 UTC of a local date and time with its offset from UTC.
int64_t epochSeconds(const vx::LocalDateTime& t);

// ISO 8601 local date and time with its UTC offset: "2026-12-25T15:30:00+03:00".
std::string formatInstant(const vx::LocalDateTime& t);

// The instant a stored text names, in seconds since the epoch. A text without an offset
// ("2026-12-25T15:30:00", or with a space for the "T") is local time at `localOffsetMinutes`;
// "Z" is UTC. Nothing for a text that is not such a date and time (or names no real day).
std::optional<int64_t> parseInstant(const std::string& text, int localOffsetMinutes);

// A time span as hours, minutes and seconds, two digits each: "00:12:05". Negative spans get a
// leading "-"; a span of a day or more starts with the days and a dot ("1.02:00:00").
std::string formatSpan(int64_t seconds);

// Reads formatSpan's form back (a fraction of a second after the seconds is dropped). Nothing for
// any other text, or minutes or seconds above 59.
std::optional<int64_t> parseSpan(const std::string& text);

}  // namespace rewards
