// Level-core pieces that scenarios reach poorly: map-button names, the level text format and
// the success marker without a controller.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "game/GameManager.h"
#include "game/LevelTextData.h"
#include "game/PrefabTrueManager.h"
#include "game/TransitorToLevel.h"

TEST(GameMapButtonName, OnlyDecimalLevelIndicesOpenALevel) {
  struct Case {
    const char* name;
    bool opens;
    int level;
  } cases[] = {
      {"0", true, 0},
      {"7", true, 7},
      {"66", true, 66},
      {"007", true, 7},
      {"67", false, 0},
      {"100", false, 0},
      {"-1", false, 0},
      {"", false, 0},
      {"1a", false, 0},
      {" 1", false, 0},
      {"1.0", false, 0},
      {"９", false, 0},
      {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    int level = -5;
    EXPECT_EQ(TransitorToLevel::levelOfName(c.name, level), c.opens) << c.name;
    if (c.opens)
      EXPECT_EQ(level, c.level) << c.name;
    else
      EXPECT_EQ(level, -5) << c.name;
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

// A success marker whose win call finds no level controller (at process start, before any
// controller registered) says so and does nothing, instead of calling an empty callback.
TEST(GameSuccessMarker, WithNoControllerRegisteredLogsAndDoesNothing) {
  vx::StaticRegistry::resetAll();
  vx::Log::clear();
  vx::Engine e;
  vx::GameObject* marker = e.createObject("Success");
  marker->addComponent<PrefabTrueManager>();
  for (int i = 0; i < 40; ++i) e.frame(1.0f / 60);
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Error, "no level controller"));
  EXPECT_EQ(e.find("Success"), nullptr);  // the marker still removed itself

  int wins = 0;
  GameManager::winPanel = [&wins] { ++wins; };
  vx::GameObject* second = e.createObject("Success");
  second->addComponent<PrefabTrueManager>();
  for (int i = 0; i < 29; ++i) e.frame(1.0f / 60);
  EXPECT_EQ(wins, 0);  // not before half a second
  for (int i = 0; i < 2; ++i) e.frame(1.0f / 60);
  EXPECT_EQ(wins, 1);
  vx::StaticRegistry::resetAll();
}
