#include "platform/render/line_breaks.h"

#include <cctype>
#include <cstddef>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/split.h"

namespace vx {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A byte that starts or continues a letter: ASCII letters and any non-ASCII byte (Cyrillic).
bool isLetterByte(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || std::isalpha(u);
}

bool hasLetterOrDigit(const std::string& w) {
  for (char c : w)
    if (isDigit(c) || isLetterByte(c)) return true;
  return false;
}

// "3", "2.", "28,5", "(7)", "-4": a number, perhaps in brackets or with punctuation after it.
bool isNumber(const std::string& w) {
  bool digit = false;
  for (char c : w) {
    if (isLetterByte(c)) return false;
    digit = digit || isDigit(c);
  }
  return digit;
}

// "+", "=", "×", "—": no letter and no digit.
bool isSign(const std::string& w) {
  return !hasLetterOrDigit(w);
}

// The word ends a phrase: its last byte is punctuation.
bool endsPhrase(const std::string& w) {
  char c = w.back();
  return c == '.' || c == ',' || c == '!' || c == '?' || c == ':' || c == ';' || c == ')';
}

bool endsSentence(const std::string& w) {
  char c = w.back();
  return c == '.' || c == '!' || c == '?';
}

// One letter alone ("в", "a", "I"): one ASCII letter, or one two-byte UTF-8 letter.
bool isOneLetter(const std::string& w) {
  if (w.size() == 1) return std::isalpha(static_cast<unsigned char>(w[0])) != 0;
  return w.size() == 2 && (static_cast<unsigned char>(w[0]) >> 5) == 6;
}

// Whether no break may come between two neighbouring words.
bool keepTogether(const std::string& a, const std::string& b, bool bIsLast) {
  if (isSign(a) || isSign(b)) return true;  // a sign is part of its formula
  if (isNumber(a) && !endsPhrase(a) && !isNumber(b) && !isSign(b)) return true;  // 28 days
  if (isNumber(b) && !endsPhrase(a) && (endsPhrase(b) || bIsLast)) return true;  // away 2.
  if (isOneLetter(a)) return true;
  return false;
}

std::string join(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) {
    if (i > from) s += ' ';
    s += words[i];
  }
  return s;
}

// Units that are not broken inside: each the words [start, end) of the paragraph.
struct Unit {
  size_t start, end;
};

std::vector<Unit> units(const std::vector<std::string>& words, int width,
                        const MeasureLine& measure) {
  std::vector<Unit> out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!out.empty() && keepTogether(words[i - 1], words[i], i + 1 == words.size()))
      out.back().end = i + 1;
    else
      out.push_back({i, i + 1});
  }
  // A unit wider than the whole line cannot be kept: its words break like any others.
  std::vector<Unit> fitted;
  for (const Unit& u : out) {
    if (u.end - u.start > 1 && measure(join(words, u.start, u.end)) > width)
      for (size_t i = u.start; i < u.end; ++i) fitted.push_back({i, i + 1});
    else
      fitted.push_back(u);
  }
  return fitted;
}

// The words of a line that count as words (not signs).
size_t wordCount(const std::vector<std::string>& words, size_t from, size_t to) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i)
    if (hasLetterOrDigit(words[i])) ++n;
  return n;
}

std::string breakParagraph(const std::string& paragraph, int width, const MeasureLine& measure) {
  std::vector<std::string> words;
  for (std::string_view w : splitAtSpaces(paragraph)) words.emplace_back(w);
  if (words.size() < 2 || measure(join(words, 0, words.size())) <= width) return paragraph;

  const std::vector<Unit> u = units(words, width, measure);
  const size_t n = u.size();
  // Lines of units [i, j): their width, and whether they fit.
  auto lineWidth = [&](size_t i, size_t j) {
    return measure(join(words, u[i].start, u[j - 1].end));
  };

  // For every start of the rest: the best way to set units [i, n), lexicographically by (lines,
  // lines holding one word, breaks inside a sentence, sum of squared free space). A line that
  // cannot fit (one unit wider than the width) is allowed only alone.
  struct Best {
    size_t lines = std::numeric_limits<size_t>::max();
    size_t lone = 0;
    size_t midSentence = 0;  // breaks inside a sentence
    double ragged = 0;
    size_t next = 0;
  };
  std::vector<Best> best(n + 1);
  best[n] = {0, 0, 0, 0, n};
  for (size_t i = n; i-- > 0;) {
    for (size_t j = i + 1; j <= n; ++j) {
      const int w = lineWidth(i, j);
      if (w > width && j > i + 1) break;
      const Best& rest = best[j];
      if (rest.lines == std::numeric_limits<size_t>::max()) continue;
      Best c;
      c.lines = rest.lines + 1;
      c.lone = rest.lone + (wordCount(words, u[i].start, u[j - 1].end) <= 1 ? 1 : 0);
      c.midSentence = rest.midSentence + (j < n && !endsSentence(words[u[j - 1].end - 1]) ? 1 : 0);
      const double free = static_cast<double>(width - w);
      c.ragged = rest.ragged + free * free;
      c.next = j;
      Best& b = best[i];
      if (std::tie(c.lines, c.lone, c.midSentence, c.ragged) <
          std::tie(b.lines, b.lone, b.midSentence, b.ragged))
        b = c;
    }
  }
  std::string out;
  for (size_t i = 0; i < n; i = best[i].next) {
    if (!out.empty()) out += '\n';
    out += join(words, u[i].start, u[best[i].next - 1].end);
  }
  return out;
}

}  // namespace

std::string breakLines(const std::string& text, int width, const MeasureLine& measure) {
  if (width <= 0) return text;
  std::string out;
  size_t from = 0;
  while (true) {
    size_t nl = text.find('\n', from);
    out +=
        breakParagraph(text.substr(from, nl == std::string::npos ? nl : nl - from), width, measure);
    if (nl == std::string::npos) break;
    out += '\n';
    from = nl + 1;
  }
  return out;
}

}  // namespace vx
