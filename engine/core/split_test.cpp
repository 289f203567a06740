/*
 * Runs both splitters over one table of texts and expects the same pieces, in the same order, that
 * an istringstream yields. The helpers below compute the expected values, so a new case needs only
 * a new text in the table. Each text is cut at line breaks, at slashes and at white space.
 */
#include "engine/core/split.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vx {
namespace {

// What the stream-based readers the two functions replace give for the same text.
std::vector<std::string> byGetline(const std::string& text, char separator) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string part; std::getline(in, part, separator);) out.push_back(part);
  return out;
}
std::vector<std::string> byExtraction(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}
// Copies the views into owning strings so the two vectors compare with ==; the viewed text must
// still be alive here.
std::vector<std::string> strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(Split, PartsAndWordsAsTheStreamsGaveThem) {
  const std::vector<std::string> texts = {
      "",
      "\n",
      "a",
      "a\n",
      "a\nb",
      "a\nb\n",
      "a\n\nb",
      "\n\na",
      "tok1\ntok2\n\n",
      "Levels/0/Same",
      "/Levels",
      "Levels//x/",
      "  two  words ",
      "tab\tand\nline\r\nbreak\v\fend",
      "слово и ещё — «да»",
      " \t\n ",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(strings(splitParts(text, '\n')), byGetline(text, '\n'));
    EXPECT_EQ(strings(splitParts(text, '/')), byGetline(text, '/'));
    EXPECT_EQ(strings(splitAtSpaces(text)), byExtraction(text));
  }
}

}  // namespace
}  // namespace vx
