// The daily-bonus calendar: claims and their hints, the twelve hours between days, the wrap after
// the seventh, presses of days that are not due, the clock set back or moved to another zone, a
// process ended after a claim, and damaged stored values.
#include "rewards/DayBon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/HelpTips.h"
#include "game/game_test_scene.h"
#include "game/keys.h"
#include "rewards/DayBonTimer.h"
#include "rewards/Updater.h"

namespace {

constexpr double kHour = 3600;

// A phone with the calendar on screen: seven labels, icons and cells, and the poller.
class Calendar {
 public:
  Calendar() { phone.device.setClock({2026, 12, 25, 9, 0, 0}); }

  // A new scene load of the calendar (statics keep their values).
  void load() {
    std::vector<vx::GameObject*> old;
    for (const auto& root : phone.e.roots()) old.push_back(root.get());
    for (vx::GameObject* o : old) phone.e.destroy(o);
    phone.frame();
    labels.clear();
    icons.clear();
    cells.clear();
    auto made = std::make_shared<DayBon>();
    made->_lock = {"lock"};
    made->_yes = {"yes"};
    made->_fon = {"fon"};
    made->_fonNo = {"fonNo"};
    for (int i = 0; i < DayBon::kDays; ++i) {
      vx::GameObject* label = phone.e.createObject("Label" + std::to_string(i));
      label->setActive(false);
      labels.push_back(label);
      vx::Image* icon = phone.e.createObject("Icon" + std::to_string(i))->addComponent<vx::Image>();
      icon->picture = {"lock"};
      icons.push_back(icon);
      vx::Image* cell = phone.e.createObject("Cell" + std::to_string(i))->addComponent<vx::Image>();
      cell->picture = {"fonNo"};
      cells.push_back(cell);
      made->_textReceive.push_back(label);
      made->spriteReceiptStatus.items.emplace_back(icon);
      made->spriteReceiptStatusFon.items.emplace_back(cell);
    }
    phone.e.createObject("DayBon")->addComponent(made);
    auto poll = std::make_shared<Updater>();
    poll->dayBon = made.get();
    phone.e.createObject("Updater")->addComponent(poll);
    bon = made.get();
    phone.frame();
  }
  void press(int day) {
    bon->ButtonClickReceiveBonus(day);
    phone.frame();
  }
  // The days whose claim label shows.
  std::vector<int> claimable() const {
    std::vector<int> out;
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  void later(double seconds) { phone.device.advanceClock(seconds); }
  int hints() const { return HelpTips::numberOfTips; }

  game::test::Phone phone;
  DayBon* bon = nullptr;
  std::vector<vx::GameObject*> labels;
  std::vector<vx::Image*> icons, cells;
};

using Days = std::vector<int>;

TEST(DailyBonus, AFreshInstallClaimsTheFirstDayAtOnceAndTheNextTwelveHoursLater) {
  Calendar c;
  c.load();
  EXPECT_EQ(c.claimable(), Days{0});
  EXPECT_EQ(c.icons[0]->picture.name, "");  // the icon makes room for the label
  EXPECT_FALSE(c.phone.prefs->hasKey(keys::Podarok1));

  c.press(0);
  EXPECT_EQ(c.hints(), 4);
  EXPECT_EQ(c.icons[0]->picture.name, "yes");
  EXPECT_EQ(c.cells[0]->picture.name, "fon");
  EXPECT_EQ(c.claimable(), Days{});
  // Written and flushed together: a new process reads the claim back.
  c.phone.newProcess();
  EXPECT_EQ(c.phone.prefs->getInt(keys::Help), 4);
  EXPECT_EQ(c.phone.prefs->getInt(keys::Podarok1), 1);
  EXPECT_EQ(c.phone.prefs->getString(keys::LastSession1), "2026-12-25T09:00:00+00:00");

  c.later(11 * kHour + 59 * 60);
  c.load();
  EXPECT_EQ(c.claimable(), Days{});
  EXPECT_EQ(c.icons[0]->picture.name, "yes");  // restored from the store
  c.later(60);
  c.load();
  EXPECT_EQ(c.claimable(), Days{1});
}

TEST(DailyBonus, AnyWholeElapsedTimeOfTwelveHoursOrMoreMakesTheNextDayDue) {
  struct Case {
    double elapsed;
    bool due;
  } cases[] = {
      {11 * kHour + 59 * 60, false}, {12 * kHour, true},  {25 * kHour, true},  {30 * kHour, true},
      {48 * kHour + 5, true},        {-3 * kHour, false}, {-30 * kHour, false}};
  for (const Case& k : cases) {
    Calendar c;
    c.load();
    c.press(0);
    c.later(k.elapsed);
    c.load();
    EXPECT_EQ(c.claimable(), k.due ? Days{1} : Days{}) << k.elapsed / kHour << " h";
  }
}

TEST(DailyBonus, TheSeventhClaimGivesThreeHintsAndStartsTheCalendarOver) {
  Calendar c;
  c.load();
  for (int day = 0; day < DayBon::kDays; ++day) {
    ASSERT_EQ(c.claimable(), Days{day});
    c.press(day);
    c.later(12 * kHour);
    c.load();
  }
  EXPECT_EQ(c.hints(), 3 + 6 + 3);
  EXPECT_EQ(c.phone.prefs->getInt(keys::Help), 12);
  EXPECT_EQ(c.phone.prefs->getInt(keys::Podarok1), 0);
  EXPECT_EQ(DayBon::dayOfReceipt, 0);
  // The scene was loaded again after the wrap: every day locked, the first one due again.
  EXPECT_EQ(c.claimable(), Days{0});
  for (size_t i = 1; i < DayBon::kDays; ++i) EXPECT_EQ(c.icons[i]->picture.name, "lock");
  // In the scene of the wrap itself, every day shows the locked look at once.
  c.press(0);
  for (int day = 1; day < DayBon::kDays; ++day) {
    c.later(12 * kHour);
    c.load();
    c.press(day);
  }
  for (size_t i = 0; i < DayBon::kDays; ++i) {
    EXPECT_EQ(c.icons[i]->picture.name, "lock") << i;
    EXPECT_EQ(c.cells[i]->picture.name, "fonNo") << i;
  }
  EXPECT_EQ(c.claimable(), Days{});
}

TEST(DailyBonus, APressOfADayThatIsNotDueGivesNothing) {
  Calendar c;
  c.load();
  // Before anything was claimed the store stays as it is, so day 1 stays claimable at once.
  c.press(3);
  EXPECT_FALSE(c.phone.prefs->hasKey(keys::Podarok1));
  EXPECT_FALSE(c.phone.prefs->hasKey(keys::LastSession1));
  EXPECT_EQ(c.hints(), 3);
  EXPECT_EQ(c.claimable(), Days{0});

  c.press(0);
  c.later(2 * kHour);
  c.press(1);  // not due yet
  c.press(5);  // never due before day 2
  EXPECT_EQ(c.hints(), 4);
  EXPECT_EQ(c.phone.prefs->getInt(keys::Podarok1), 1);
  EXPECT_EQ(c.claimable(), Days{});
  // Each press repeats the time check: a press once the day is due shows its label at once.
  c.later(10 * kHour);
  c.press(4);
  EXPECT_EQ(c.claimable(), Days{1});
  EXPECT_EQ(c.hints(), 4);
}

TEST(DailyBonus, ALabelOnceShownStaysClaimableForTheSceneEvenIfTheClockGoesBack) {
  Calendar c;
  c.load();
  c.press(0);
  c.later(12 * kHour);
  c.load();
  ASSERT_EQ(c.claimable(), Days{1});
  c.later(-6 * kHour);
  c.press(4);  // a time check now finds 6 h, but day 2's label stays
  EXPECT_EQ(c.claimable(), Days{1});
  c.press(1);
  EXPECT_EQ(c.hints(), 5);
}

TEST(DailyBonus, ElapsedTimeIsBetweenInstantsWhateverTheZone) {
  Calendar c;
  c.phone.device.setUtcOffset(180);
  c.load();
  c.press(0);
  EXPECT_EQ(c.phone.prefs->getString(keys::LastSession1).substr(19), "+03:00");
  // Flying west: the wall clock goes back three hours, ten real hours pass.
  c.phone.device.setUtcOffset(0);
  c.later(10 * kHour);
  c.load();
  EXPECT_EQ(c.claimable(), Days{});
  c.later(2 * kHour);
  c.load();
  EXPECT_EQ(c.claimable(), Days{1});
}

TEST(DailyBonus, DamagedStoredValuesStartTheCalendarAfreshWithAWarning) {
  struct Case {
    const char* what;
    int podarok;
    const char* last;
    Days due;
  } cases[] = {
      // A claim time written in an older, locale-dependent form: counted from now.
      {"unreadable time", 2, "12/25/2026 9:00:00 AM", Days{}},
      {"day below range", -3, "2026-12-24T09:00:00+00:00", Days{0}},
      {"day above range", 99, "2026-12-24T09:00:00+00:00", Days{0}},
  };
  for (const Case& k : cases) {
    Calendar c;
    c.phone.prefs->setInt(keys::Podarok1, k.podarok);
    c.phone.prefs->setString(keys::LastSession1, k.last);
    vx::Log::clear();
    c.load();
    EXPECT_EQ(c.claimable(), k.due) << k.what;
    EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Warning, "daily bonus")) << k.what;
  }
  // The unreadable time is replaced by now: twelve hours on, the next day is due.
  Calendar c;
  c.phone.prefs->setInt(keys::Podarok1, 2);
  c.phone.prefs->setString(keys::LastSession1, "garbage");
  c.load();
  c.phone.prefs->flush();
  c.later(12 * kHour);
  c.load();
  EXPECT_EQ(c.claimable(), Days{2});
}

TEST(DailyBonus, TheTimeLeftLineIsHoursMinutesAndSecondsInTheInterfaceLanguage) {
  EXPECT_EQ(DayBonTimer::line(43200, 1), "Next in 12:00:00");
  EXPECT_EQ(DayBonTimer::line(59, 1), "Next in 00:00:59");
  EXPECT_EQ(DayBonTimer::line(3661, 0), "Следующий через 01:01:01");
  EXPECT_EQ(DayBonTimer::line(0, 1), "");
  EXPECT_EQ(DayBonTimer::line(-5, 0), "");
}

}  // namespace
