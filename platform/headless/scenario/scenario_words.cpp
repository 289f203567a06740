/*
 * Cuts a scenario line into words and turns single words into durations, numbers and dates. No
 * state is kept between calls: each function works on its arguments alone and answers false for
 * text it refuses. splitWords comes first, and its words are what the parse functions are shaped
 * to take. A refused duration, decimal number or date leaves the caller's output as it was, while
 * splitWords and parseInt may already have written to theirs. quote is the reverse of the quoted
 * form splitWords reads.
 */
#include "platform/headless/scenario/scenario_words.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace vx {

// One index walks the line and never steps back. A blank line or a lone comment gives true with no
// words; after a failure, out still holds the words finished before the fault.
bool splitWords(std::string_view line, std::vector<Word>& out, std::string& error) {
  out.clear();
  size_t i = 0;
  const size_t n = line.size();
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < n) {
    while (i < n && space(line[i])) ++i;
    // Checked only where a word would begin: a#b is one word, while a #b gives just a.
    if (i >= n || line[i] == '#') break;
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // A backslash at the very end leaves closed false, so it is reported as an unclosed
          // string.
          if (i >= n) break;
          char e = line[i++];
          if (e != '"' && e != '\\') {
            error = std::string("unknown escape \\") + e + " in a string (only \\\" and \\\\)";
            return false;
          }
          w.text += e;
        } else {
          w.text += c;
        }
      }
      if (!closed) {
        error = "a string is not closed";
        return false;
      }
      // Without this, "a"b would quietly become two words.
      if (i < n && !space(line[i])) {
        error = "a string must be followed by a space";
        return false;
      }
    } else {
      // A string inside a word (a binding's argument: @Hints.Show("a b")) stays as written,
      // quotes and escapes included; the target's own parser reads it.
      while (i < n && !space(line[i])) {
        char c = line[i++];
        w.text += c;
        if (c != '"') continue;
        bool closed = false;
        while (i < n) {
          char d = line[i++];
          w.text += d;
          // The character after a backslash is copied unseen, so an escaped quote does not end the
          // string.
          if (d == '\\' && i < n) {
            w.text += line[i++];
          } else if (d == '"') {
            closed = true;
            break;
          }
        }
        if (!closed) {
          error = "a string is not closed";
          return false;
        }
      }
    }
    // An empty word can only come from a quoted "", since an unquoted one has at least one
    // character.
    out.push_back(std::move(w));
  }
  return true;
}

namespace {

// A plain decimal: digits with at most one point, at least one digit.
bool plainDecimal(std::string_view s) {
  // Lets 5. and .5 through; an empty text or a lone point fails for want of a digit.
  int digits = 0, points = 0;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c)))
      ++digits;
    else if (c == '.')
      ++points;
    else
      return false;
  }
  return digits > 0 && points <= 1;
}

double toDouble(std::string_view s) {
  return std::strtod(std::string(s).c_str(), nullptr);
}

}  // namespace

// The sign covers the whole sum: -1h30m is -(3600 + 1800) = -5400. Units may come in any order and
// may repeat; each part is simply added.
bool parseDuration(std::string_view text, double& seconds) {
  std::string_view s = text;
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  // Bare numbers are settled here because the loop below demands a unit after each number.
  if (plainDecimal(s)) {
    seconds = negative ? -toDouble(s) : toDouble(s);
    return true;
  }
  double total = 0;
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
    std::string_view number = s.substr(start, i - start);
    // Also refuses a missing number, so each round consumes at least one digit and the loop must
    // end.
    if (!plainDecimal(number)) return false;
    size_t unitStart = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    // The whole run of letters is the unit, so 5ms is milliseconds and not 5m followed by a stray
    // s.
    std::string_view unit = s.substr(unitStart, i - unitStart);
    double scale;
    if (unit == "ms")
      scale = 0.001;
    else if (unit == "s")
      scale = 1;
    else if (unit == "m")
      scale = 60;
    else if (unit == "h")
      scale = 3600;
    else if (unit == "d")
      scale = 86400;
    else
      return false;
    total += toDouble(number) * scale;
  }
  seconds = negative ? -total : total;
  return true;
}

bool parseInt(std::string_view text, long long& out) {
  std::string s(text);
  if (s.empty()) return false;
  size_t digitsFrom = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (digitsFrom == s.size()) return false;
  // strtoll would skip leading spaces and stop quietly at the first stray character, so the digits
  // are checked beforehand.
  for (size_t i = digitsFrom; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  // strtoll sets errno on overflow but does not clear it on success. On overflow out holds the
  // nearest limit, though the answer is false.
  errno = 0;
  out = std::strtoll(s.c_str(), nullptr, 10);
  return errno == 0;
}

bool parseNumber(std::string_view text, double& out) {
  std::string s(text);
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // Text left over, as in 12x or 1e, stops end short of the last character; 1e999 is out of range.
  if (end != s.c_str() + s.size() || errno != 0 || !std::isfinite(v)) return false;
  // strtod also reads hexadecimal and "inf"; a scenario's numbers are decimal.
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
          c == 'e' || c == 'E'))
      return false;
  out = v;
  return true;
}

namespace {

// Reads exactly count digits from at, so 03 gives 3; signs and spaces are refused.
bool fixedDigits(std::string_view s, size_t at, size_t count, int& out) {
  if (at + count > s.size()) return false;
  int v = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

// Needs m from 1 to 12, as it indexes the table. The year 2000 is a leap year, 1900 is not.
int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

bool parseDateTime(std::string_view date, std::string_view time, LocalDateTime& out) {
  LocalDateTime t;
  // The exact lengths are checked before any character is indexed.
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  if (time.size() != 8 || time[2] != ':' || time[5] != ':') return false;
  if (!fixedDigits(date, 0, 4, t.year) || !fixedDigits(date, 5, 2, t.month) ||
      !fixedDigits(date, 8, 2, t.day) || !fixedDigits(time, 0, 2, t.hour) ||
      !fixedDigits(time, 3, 2, t.minute) || !fixedDigits(time, 6, 2, t.second))
    return false;
  // The month is tested first, so daysInMonth is not reached with one outside its table.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month))
    return false;
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return false;
  out = t;
  return true;
}

std::string quote(std::string_view text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\"";
}

}  // namespace vx
