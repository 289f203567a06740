// Cutting a text into parts without a string stream: the streams bring the whole locale machinery
// into the program, which the browser build pays for in bytes before its first frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The parts between separators, as reading lines with std::getline gives them: "a\nb\n" is "a",
// "b"; "a\n\nb" is "a", "", "b"; "\n" is one empty part; an empty text has none.
inline std::vector<std::string_view> splitParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (from < text.size()) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(from));
      break;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  return parts;
}

// The parts point into the text: a temporary string would be gone before they are read.
std::vector<std::string_view> splitParts(std::string&&, char) = delete;

// The words between runs of white space (space, tab, line breaks, vertical tab, form feed), as
// reading strings from a stream in the classic locale gives them. Bytes of other letters are
// never white space.
inline std::vector<std::string_view> splitAtSpaces(std::string_view text) {
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && space(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !space(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}
std::vector<std::string_view> splitAtSpaces(std::string&&) = delete;

}  // namespace vx
