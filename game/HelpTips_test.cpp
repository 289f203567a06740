// The hint count: credits that run before the counter starts, saturation at the top of the int
// range, and spending that the counter then shows.
#include "game/HelpTips.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/game_test_scene.h"
#include "game/keys.h"

namespace {

TEST(HintCount, AddingHoldsAtTheEndsOfTheRange) {
  struct Case {
    int a, b, sum;
  } cases[] = {
      {3, 5, 8},
      {0, -2, -2},
      {INT_MAX - 1, 1, INT_MAX},
      {INT_MAX - 1, 40, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN + 1, -5, INT_MIN},
      {INT_MIN, INT_MAX, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HelpTips::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(HintCount, ACreditBeforeTheCounterStartsAddsToTheSavedCount) {
  game::test::Phone phone;
  phone.prefs->setInt(keys::Help, 10);
  phone.prefs->flush();
  phone.newProcess();
  ASSERT_EQ(HelpTips::numberOfTips, 3);  // the static of a new process, "Help" not read yet
  HelpTips::credit(*phone.prefs, 3);
  EXPECT_EQ(HelpTips::numberOfTips, 13);
  EXPECT_EQ(phone.prefs->getInt(keys::Help), 13);
  // A second credit does not read the store again over the count.
  HelpTips::credit(*phone.prefs, 1);
  EXPECT_EQ(HelpTips::numberOfTips, 14);
  // Written and flushed: the next process reads it back.
  phone.newProcess();
  HelpTips::readStoredCountOnce(*phone.prefs);
  EXPECT_EQ(HelpTips::numberOfTips, 14);
}

TEST(HintCount, CreditsToAHugeSavedCountStopAtTheLargestInt) {
  game::test::Phone phone;
  phone.prefs->setInt(keys::Help, INT_MAX - 2);
  phone.prefs->flush();
  phone.newProcess();
  HelpTips::credit(*phone.prefs, 40);
  EXPECT_EQ(HelpTips::numberOfTips, INT_MAX);
  EXPECT_EQ(phone.prefs->getInt(keys::Help), INT_MAX);
  HelpTips::credit(*phone.prefs, 5);
  EXPECT_EQ(phone.prefs->getInt(keys::Help), INT_MAX);
}

TEST(HintCount, TheCounterReadsTheStoreWhenItStartsAndShowsTheCount) {
  game::test::Phone phone;
  phone.prefs->setInt(keys::Help, 0);
  vx::GameObject* label = phone.e.createObject("Count");
  vx::Text* count = label->addComponent<vx::Text>();
  vx::GameObject* shop = phone.e.createObject("Shop");
  auto tips = std::make_shared<HelpTips>();
  tips->textNumberOfTips.setBase(count);
  tips->buttonShop = shop;
  phone.e.createObject("HelpTips")->addComponent(tips);
  phone.frame();
  EXPECT_EQ(count->text, "0");
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_TRUE(HelpTips::countRead);
  HelpTips::credit(*phone.prefs, 2);
  phone.frame();
  EXPECT_EQ(count->text, "2");
  EXPECT_FALSE(shop->activeSelf());
  HelpTips::spend(*phone.prefs, 2);
  phone.frame();
  EXPECT_EQ(count->text, "0");
  EXPECT_TRUE(shop->activeSelf());
}

}  // namespace
