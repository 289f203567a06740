// Process statics and the log.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace vx {
namespace {

// These register before the tests run and stay registered, so the second test finds them in the
// list beside its own local static.
Static<int> gLevel("TestStatics.level", 3);
Static<bool> gSound("TestStatics.sound", true);
Static<float> gVolume("TestStatics.volume", 0.5f);
Static<std::string> gName("TestStatics.name", "Ôîíîâàÿ");
StaticValue<std::vector<int>> gList("TestStatics.list", {1, 2});

TEST(Statics, ResetAllBringsBackEveryRegisteredInitialValue) {
  gLevel = 40;
  gSound = false;
  gVolume = 0.125f;
  gName = "changed";
  // Changed in place through ref(), without an assignment: the reset has to put the whole vector
  // back, from {1, 2, 3} to {1, 2}.
  gList.ref().push_back(3);
  std::string text;
  ASSERT_TRUE(StaticRegistry::show("TestStatics.level", text));
  EXPECT_EQ(text, "40");
  ASSERT_TRUE(StaticRegistry::show("TestStatics.volume", text));
  EXPECT_EQ(text, "0.125");

  StaticRegistry::resetAll();
  EXPECT_EQ(gLevel.get(), 3);
  EXPECT_TRUE(gSound.get());
  EXPECT_FLOAT_EQ(gVolume.get(), 0.5f);
  EXPECT_EQ(gName.get(), "Ôîíîâàÿ");
  EXPECT_EQ(gList.get(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(StaticRegistry::show("TestStatics.sound", text));
  EXPECT_EQ(text, "true");
  // A static without a text form is reset, not shown; unknown names are not found.
  EXPECT_FALSE(StaticRegistry::show("TestStatics.list", text));
  EXPECT_FALSE(StaticRegistry::show("TestStatics.nothing", text));
}

// A static that goes away (a test's local one) leaves the registry with it.
TEST(Statics, AStaticThatEndsLeavesTheRegistry) {
  // The count is compared with this starting value, not with a fixed number, as the list also
  // holds the statics above.
  size_t before = StaticRegistry::entries().size();
  {
    Static<int> local("TestStatics.local", 1);
    EXPECT_EQ(StaticRegistry::entries().size(), before + 1);
  }
  EXPECT_EQ(StaticRegistry::entries().size(), before);
  // The entry's reset captured the address of local, whose lifetime is over; had the entry stayed,
  // this call would write through a dangling pointer.
  StaticRegistry::resetAll();
  std::string text;
  EXPECT_FALSE(StaticRegistry::show("TestStatics.local", text));
}

TEST(LogTest, KeepsLinesByLevelUntilCleared) {
  Log::setEcho(false);
  // The log is shared by the whole process, so lines left by earlier tests must go before the
  // count below.
  Log::clear();
  Log::info("loading Game");
  Log::warning("sound \"tap\" could not be played");
  Log::error("no scene named \"Menu\"");
  // Stops the test on a wrong count, since the next line indexes the second entry.
  ASSERT_EQ(Log::lines().size(), 3u);
  EXPECT_EQ(Log::lines()[1].level, LogLevel::Warning);
  EXPECT_TRUE(Log::contains(LogLevel::Info, "Game"));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, "\"tap\""));
  EXPECT_TRUE(Log::contains(LogLevel::Error, "Menu"));
  // The level must match: an error is not a warning.
  EXPECT_FALSE(Log::contains(LogLevel::Warning, "Menu"));
  EXPECT_FALSE(Log::contains(LogLevel::Info, "nothing like this"));
  Log::clear();
  EXPECT_FALSE(Log::contains(LogLevel::Info, "Game"));

  struct Case {
    const char* name;
    bool ok;
    LogLevel level;
  };
  // Names match exactly: "error" parses, while "Error" and the empty name are refused. The level
  // in a refused row is a filler and is not compared.
  for (const Case& c :
       {Case{"info", true, LogLevel::Info}, Case{"warning", true, LogLevel::Warning},
        Case{"error", true, LogLevel::Error}, Case{"Error", false, LogLevel::Info},
        Case{"", false, LogLevel::Info}}) {
    LogLevel got = LogLevel::Info;
    EXPECT_EQ(Log::parseLevel(c.name, got), c.ok) << c.name;
    // An accepted name must survive the round trip through parseLevel and levelName.
    if (c.ok) {
      EXPECT_EQ(got, c.level);
      EXPECT_STREQ(Log::levelName(got), c.name);
    }
  }
  Log::setEcho(true);
}

}  // namespace
}  // namespace vx
