// Level-core pieces that scenarios cannot reach with a table: map-button names and the level
// text format.
#include <gtest/gtest.h>

#include "game/LevelTextData.h"
#include "game/TransitorToLevel.h"

TEST(GameMapButtonName, OnlyDecimalLevelIndicesOpenALevel) {
  struct Case {
    const char* name;
    bool opens;
    int level;
  } cases[] = {
      {"0", true, 0},    {"7", true, 7},      {"66", true, 66},  {"007", true, 7},
      {"67", false, 0},  {"100", false, 0},   {"-1", false, 0},  {"", false, 0},
      {"1a", false, 0},  {" 1", false, 0},    {"1.0", false, 0}, {"９", false, 0},
      {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    int level = -5;
    EXPECT_EQ(TransitorToLevel::levelOfName(c.name, level), c.opens) << c.name;
    if (c.opens) EXPECT_EQ(level, c.level) << c.name;
    else EXPECT_EQ(level, -5) << c.name;
  }
}

TEST(GameLevelTexts, SplitKeepsEveryEntryAsItStands) {
  using V = std::vector<std::string>;
  EXPECT_EQ(LevelTextData::split("a#b#c"), (V{"a", "b", "c"}));
  EXPECT_EQ(LevelTextData::split("a##c"), (V{"a", "", "c"}));
  EXPECT_EQ(LevelTextData::split("#"), (V{"", ""}));
  EXPECT_EQ(LevelTextData::split(""), (V{""}));
  EXPECT_EQ(LevelTextData::split(" a #b "), (V{" a ", "b "}));
  EXPECT_EQ(LevelTextData::split("Привет#мир"), (V{"Привет", "мир"}));
}
