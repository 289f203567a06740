// The words of a scenario line and the small value forms the commands take: durations, numbers,
// the phone's date and time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"

namespace vx {

struct Word {
  std::string text;
  bool quoted = false;
};

// Splits one line into words. Words are separated by spaces or tabs; a double-quoted string is
// one word (with \" and \\ inside); a string inside a word stays as written, quotes included
// (@Hints.Show("a b") is one word); a '#' that begins a word starts a comment to the end of the
// line ("GameManager.KvadratLVL[1]/#0" keeps its '#'). False, with the reason, on an unclosed
// string or an unknown escape.
bool splitWords(std::string_view line, std::vector<Word>& out, std::string& error);

// "1.5" (seconds), "500ms", "30s", "90m", "12h", "1d", combined "1d2h30m", with an optional
// leading '-'. A bare number stands alone: "1d30" is not a duration.
bool parseDuration(std::string_view text, double& seconds);

// A whole decimal number / a decimal number with an optional fraction and exponent.
bool parseInt(std::string_view text, long long& out);
bool parseNumber(std::string_view text, double& out);

// "2026-03-01" and "23:59:30", checked for a real calendar date and time of day.
bool parseDateTime(std::string_view date, std::string_view time, LocalDateTime& out);

// A value quoted as it would be written in a scenario: "text" with \" and \\.
std::string quote(std::string_view text);

}  // namespace vx
