// The special offer: when it pops up, its countdown and timer text, the count kept across runs,
// its end (time up or bundle bought) and the stored values it must not trust.
#include "rewards/SpecialOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/GameManager.h"
#include "game/game_test_scene.h"
#include "game/keys.h"

namespace {

// A scene with just the objects the offer refers to. load can be called again to stand for a new
// scene load: it replaces the objects but does not reset the statics or the store.
class Offer {
 public:
  Offer() { load(); }

  void load() {
    std::vector<vx::GameObject*> old;
    // The pointers are copied out first, so destroying objects does not disturb the list being
    // walked.
    for (const auto& root : phone.e.roots()) old.push_back(root.get());
    for (vx::GameObject* o : old) phone.e.destroy(o);
    phone.frame();
    auto made = std::make_shared<SpecialOffer>();
    panel = phone.e.createObject("Panel");
    panel->setActive(false);
    reopen = phone.e.createObject("Reopen");
    reopen->setActive(false);
    second = phone.e.createObject("Second");
    map = phone.e.createObject("Map");
    map->setActive(false);
    group = phone.e.createObject("Group")->addComponent<vx::RectTransform>();
    group->anchoredPosition = {0, 600};
    timerText = phone.e.createObject("Timer")->addComponent<vx::Text>();
    made->_panelSpecialOffer = panel;
    made->_buttonSpecialOffer1 = reopen;
    made->_buttonSpecialOffer2 = second;
    made->_allLevels = map;
    made->_buttonAllDown = group;
    made->textTimer = timerText;
    // Added only after its references are set, because start and the first update use them.
    phone.e.createObject("SpecialOffer")->addComponent(made);
    offer = made.get();
    phone.frame();
  }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) phone.e.frame(dt);
  }
  // Whole seconds of play with the panel closed.
  void seconds(int n) {
    // A frame of exactly 1.0 is enough for a step, since the timer fires at 1 or more and then
    // returns to zero: seconds(5) makes five steps.
    for (int i = 0; i < n; ++i) phone.e.frame(1.0f);
  }
  bool over() const { return !phone.e.find("Panel") && !phone.e.find("Second"); }

  game::test::Phone phone;
  SpecialOffer* offer = nullptr;
  vx::GameObject *panel = nullptr, *reopen = nullptr, *second = nullptr, *map = nullptr;
  vx::RectTransform* group = nullptr;
  vx::Text* timerText = nullptr;
};

TEST(SpecialOffer, PopsUpOverTheMapOnceProgressPassesLevel14) {
  Offer o;
  // 14 is the last level without the offer, so ten frames with the map open must leave both the
  // panel and the stored keys untouched.
  GameManager::level = 14;
  o.map->setActive(true);
  o.frames(10);
  EXPECT_FALSE(o.panel->activeSelf());
  EXPECT_FALSE(o.phone.prefs->hasKey(keys::Spe));
  EXPECT_FALSE(o.phone.prefs->hasKey(keys::TimerBB));  // no countdown either

  GameManager::level = 15;
  o.map->setActive(false);
  o.frames(1);
  EXPECT_FALSE(o.panel->activeSelf());  // only over the map
  o.map->setActive(true);
  o.frames(1);
  EXPECT_TRUE(o.panel->activeSelf());
  EXPECT_EQ(SpecialOffer::isSpecialOffer, 1);
  // A new process reads the flags back from the store, which shows that the pop-up flushed them.
  o.phone.newProcess();
  EXPECT_EQ(o.phone.prefs->getInt(keys::Spe), 1);
  EXPECT_EQ(o.phone.prefs->getInt(keys::Actualoch), 0);
}

TEST(SpecialOffer, TheTimerCountsDownInWholeSecondsWhileThePanelIsClosed) {
  Offer o;
  GameManager::level = 20;
  o.frames(1);
  EXPECT_EQ(o.timerText->text, "59:59");  // runs before the first pop-up too
  // The map stays closed in this test, so the panel does not pop up by itself and is opened by
  // hand.
  o.offer->ButtonOpenSpecialOffer();
  o.seconds(5);
  EXPECT_EQ(o.timerText->text, "59:59");  // the open panel holds the count
  EXPECT_FALSE(o.reopen->activeSelf());
  o.offer->ButtonCloseSpecialOffer();
  EXPECT_TRUE(o.reopen->activeSelf());
  o.phone.e.frame(1.7f);  // a long frame is one second, the rest is dropped
  EXPECT_EQ(o.timerText->text, "59:58");
  // Had the 0.7 s left over from the long frame been carried, this 0.5 s would complete another
  // second and show "59:57".
  o.phone.e.frame(0.5f);
  EXPECT_EQ(o.timerText->text, "59:58");
  // The timer adds deltaTime, which a time scale of 0 holds at zero, so even three one-second
  // frames change nothing.
  o.phone.e.time().timeScale = 0;  // an advert on screen
  o.seconds(3);
  EXPECT_EQ(o.timerText->text, "59:58");
}

TEST(SpecialOffer, TheTextIsMinutesAndSecondsTwoDigitsEach) {
  // The values sit where digits change: 600 gives "10:00" and 599, one less, "09:59", while 9 and
  // 0 must keep their leading zeros.
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{3599, "59:59"}, {600, "10:00"}, {599, "09:59"}, {610, "10:10"},
               {605, "10:05"},  {9, "00:09"},   {70, "01:10"},  {0, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(SpecialOffer::timerText(c.seconds), c.text);
}

TEST(SpecialOffer, TheCountResumesFromTheStoreAndWritesOnlyWhenASecondPasses) {
  Offer o;
  GameManager::level = 20;
  // The timer reads the store before it steps, so a value set in the middle of a run is taken
  // over: 42:17 is read and the same frame makes it 42:16.
  o.phone.prefs->setString(keys::TimerBB, "00:42:17");
  o.phone.prefs->flush();
  o.seconds(1);
  EXPECT_EQ(o.timerText->text, "42:16");
  EXPECT_EQ(o.phone.prefs->getString(keys::TimerBB), "00:42:16");
  // The file is not written while the second has not passed.
  const auto file = o.phone.prefs->path();
  const auto before = std::filesystem::last_write_time(file);
  // Moving the file time back an hour makes a later write show even where file times are coarse.
  // The time is then read back, so the comparison uses what the file system really kept.
  std::filesystem::last_write_time(file, before - std::chrono::hours(1));
  const auto backdated = std::filesystem::last_write_time(file);
  // 30 frames of 1/60 s gather half a second. flush is called in each of them, but the stored text
  // stays "00:42:16".
  o.frames(30);
  EXPECT_EQ(std::filesystem::last_write_time(file), backdated);
  // With these 40 the sum passes one second, so there is one step, to 42:15, which the next
  // process must resume from.
  o.frames(40);
  EXPECT_NE(std::filesystem::last_write_time(file), backdated);

  o.phone.newProcess();
  GameManager::level = 20;
  o.load();
  o.frames(1);
  EXPECT_EQ(o.timerText->text, "42:15");
}

TEST(SpecialOffer, AtZeroTheOfferEndsForGood) {
  Offer o;
  GameManager::level = 20;
  o.phone.prefs->setString(keys::TimerBB, "00:00:02");
  o.seconds(1);
  EXPECT_EQ(o.timerText->text, "00:01");
  EXPECT_FALSE(o.over());
  o.seconds(1);
  EXPECT_EQ(o.timerText->text, "00:00");
  EXPECT_EQ(SpecialOffer::actualOffer, 1);
  // Reaching zero only sets the flag. The next frame's ActualPurchase removes the objects and
  // moves the group from 600 to 430.
  o.frames(1);
  EXPECT_TRUE(o.over());
  EXPECT_FLOAT_EQ(o.group->anchoredPosition.y, 430);
  // Over before the map was first shown: it never pops up, and stays over at the next start.
  o.map->setActive(true);
  o.frames(3);
  EXPECT_EQ(SpecialOffer::isSpecialOffer, 0);
  o.phone.newProcess();
  EXPECT_EQ(o.phone.prefs->getInt(keys::Actualoch), 1);
  GameManager::level = 20;
  // start takes the stored 1 over, and the new scene's panel and buttons are removed as well.
  o.load();
  o.map->setActive(true);
  o.frames(2);
  EXPECT_TRUE(o.over());
  EXPECT_EQ(o.phone.prefs->getInt(keys::Actualoch), 1);
  EXPECT_FLOAT_EQ(o.group->anchoredPosition.y, 430);
}

TEST(SpecialOffer, DamagedStoredValuesAreIgnoredWithAWarning) {
  Offer o;
  GameManager::level = 20;
  o.phone.prefs->setString(keys::TimerBB, "00:30:00");
  o.seconds(1);
  ASSERT_EQ(o.timerText->text, "29:59");
  vx::Log::clear();
  o.phone.prefs->setString(keys::TimerBB, "abc");
  // "abc" is refused, so the count steps from its own 1799 seconds to 1798 and writes that over
  // the damaged text.
  o.seconds(1);
  EXPECT_EQ(o.timerText->text, "29:58");  // the count goes on from its own value
  EXPECT_EQ(o.phone.prefs->getString(keys::TimerBB), "00:29:58");
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Warning, "abc"));

  // The first is 7200 seconds, above the 3599 allowed, and the second is below zero. Taking the
  // negative one over would end the offer in that very frame.
  for (const char* bad : {"02:00:00", "-00:00:05"}) {
    o.phone.prefs->setString(keys::TimerBB, bad);
    o.seconds(1);
    EXPECT_NE(o.timerText->text, "00:00") << bad;
    EXPECT_EQ(SpecialOffer::actualOffer, 0) << bad;
  }

  // The constructor has already run load once, so the values damaged below are read only by the
  // second load. A 7 is a number outside the flag's range, and "yes" is text under a key read as a
  // number; both must leave the flags at 0.
  Offer fresh;
  fresh.phone.prefs->setInt(keys::Actualoch, 7);
  fresh.phone.prefs->setString(keys::Spe, "yes");
  vx::Log::clear();
  fresh.load();
  EXPECT_EQ(SpecialOffer::actualOffer, 0);
  EXPECT_EQ(SpecialOffer::isSpecialOffer, 0);
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Warning, "Actualoch"));
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Warning, "Spe"));
}

}  // namespace
