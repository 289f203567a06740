// The scenario language's reader on arbitrary lines: words, durations, numbers and dates parse or
// are refused, never crash; a duration that parses is a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/scenario/scenario_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(text, line)) {
    std::vector<vx::Word> words;
    std::string error;
    if (!vx::splitWords(line, words, error)) {
      if (error.empty()) std::abort();
      continue;
    }
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i].text;
      double seconds = 0, number = 0;
      long long whole = 0;
      if (vx::parseDuration(w, seconds) && !std::isfinite(seconds)) std::abort();
      if (vx::parseNumber(w, number) && !std::isfinite(number)) std::abort();
      vx::parseInt(w, whole);
      vx::LocalDateTime t;
      if (i + 1 < words.size()) vx::parseDateTime(w, words[i + 1].text, t);
    }
  }
  return 0;
}
