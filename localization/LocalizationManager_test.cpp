// The language choice and the interface text table on hand-built text fields; the content
// check of the table's lengths and of where the manager sits.
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/game_test_scene.h"
#include "game/keys.h"

namespace {

// Covers upper case, both separators and near misses: "rus" and "r" must give 1, which a
// comparison by prefix would get wrong for "rus".
TEST(Language, DeviceLanguagesOfTheRussianInterface) {
  struct Case {
    const char* code;
    int language;
  } cases[] = {
      {"ru", 0}, {"uk", 0}, {"be", 0}, {"RU", 0}, {"ru-RU", 0}, {"uk_UA", 0}, {"be-BY", 0},
      {"en", 1}, {"de", 1}, {"kk", 1}, {"bg", 1}, {"", 1},      {"rus", 1},   {"r", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalizationManager::languageForDevice(c.code), c.language) << c.code;
}

// Settles twice with a new process in between and a changed device language; the second pass must
// keep the stored 0 and ignore the device's "en".
TEST(Language, AFirstStartStoresTheDeviceLanguageAndLaterStartsKeepIt) {
  game::test::Phone phone;
  phone.device.language = "be";
  LocalizationManager::settleLanguage(phone.e);
  EXPECT_EQ(LocalizationManager::localization, 0);
  phone.newProcess();  // flushed: the next process finds it
  ASSERT_TRUE(phone.prefs->hasKey(keys::Localization));
  phone.device.language = "en";
  // Set to the opposite value first, so the 0 expected below has to come from the prefs and not
  // from what the static still held.
  LocalizationManager::localization = 1;
  LocalizationManager::settleLanguage(phone.e);
  EXPECT_EQ(LocalizationManager::localization, 0);
  EXPECT_EQ(phone.prefs->getInt(keys::Localization), 0);
}

// Fixture with a manager whose lists point at real text fields, each holding "scene" so that an
// untouched field can be told from a written one. The manager is built but not yet attached: a
// test may change its lists, the device or the log before start() sets it going.
class Table : public ::testing::Test {
 protected:
  Table() {
    auto m = std::make_shared<LocalizationManager>();
    add(m->textUI, LocalizationManager::kTextCount, "ui");
    add(m->textUIShop, LocalizationManager::kShopCount, "shop");
    add(m->dayTextDaily, LocalizationManager::kDayCount, "day");
    add(m->takeTextDaily, LocalizationManager::kDayCount, "take");
    // This list has no fixed length; two entries are enough to show that the loop goes past the
    // first.
    add(m->buttonTextInTheLevel, 2, "answer");
    manager = m;
  }
  void add(vx::CompRefList<vx::Text>& list, int n, const std::string& name) {
    for (int i = 0; i < n; ++i) {
      vx::GameObject* o = phone.e.createObject(name + std::to_string(i));
      vx::Text* t = o->addComponent<vx::Text>();
      t->text = "scene";
      // 40 is neither of the sizes the table sets (45 and 50), so a changed size shows.
      t->fontSize = 40;
      list.items.emplace_back(t);
    }
  }
  // The value must be stored before the manager is attached and the frame runs, since awake and
  // start read it from the prefs.
  void start(int stored) {
    phone.prefs->setInt(keys::Localization, stored);
    phone.e.createObject("Localization")->addComponent(manager);
    phone.frame();
  }
  std::string ui(int i) const { return manager->textUI[static_cast<size_t>(i)]->text; }

  game::test::Phone phone;
  std::shared_ptr<LocalizationManager> manager;
};

TEST_F(Table, EnglishFillsEveryFieldButElementSix) {
  start(1);
  EXPECT_EQ(ui(0), "Settings");
  EXPECT_EQ(ui(5), "Go to store");
  EXPECT_EQ(ui(6), "scene");
  EXPECT_EQ(ui(7), "Levels");
  EXPECT_EQ(ui(12), "To skip a level, you need to spend 2 tips!");
  EXPECT_EQ(ui(35), "Personalized advertising");
  EXPECT_EQ(manager->textUI[14]->fontSize, 50);
  EXPECT_EQ(manager->textUI[24]->fontSize, 50);
  EXPECT_EQ(manager->textUI[9]->fontSize, 40);  // the other "View AD" keeps its size
  EXPECT_EQ(manager->dayTextDaily[0]->text, "Day 1");
  EXPECT_EQ(manager->dayTextDaily[6]->text, "Day 7");
  EXPECT_EQ(manager->takeTextDaily[3]->text, "Receive");
  EXPECT_EQ(manager->buttonTextInTheLevel[1]->text, "Reply");
  EXPECT_EQ(manager->textUIShop[0]->text, "0.99 $");
  EXPECT_EQ(manager->textUIShop[5]->text, "4.99 / 2.99 $");
  // The checks above catch rows that have shifted; this loop catches a row that was never written.
  for (int i = 0; i < LocalizationManager::kTextCount; ++i) {
    if (i == LocalizationManager::kUnwritten) continue;
    EXPECT_NE(ui(i), "scene") << i;
  }
}

// The same start with 0 stored: the other column and the smaller size 45, with element 6 left
// alone in this language too.
TEST_F(Table, RussianFillsTheOtherColumn) {
  start(0);
  EXPECT_EQ(ui(0), "Настройки");
  EXPECT_EQ(ui(6), "scene");
  EXPECT_EQ(ui(31), "Вам исполнилось 13 лет?");
  EXPECT_EQ(manager->textUI[14]->fontSize, 45);
  EXPECT_EQ(manager->textUI[24]->fontSize, 45);
  EXPECT_EQ(manager->dayTextDaily[2]->text, "День 3");
  EXPECT_EQ(manager->takeTextDaily[6]->text, "Получить");
  EXPECT_EQ(manager->buttonTextInTheLevel[0]->text, "Ответить");
  EXPECT_EQ(manager->textUIShop[5]->text, "199 / 99 руб");
}

// A stored value with no column (written by something else) counts as absent: the phone's
// language fills the table and is stored, with a warning.
TEST_F(Table, AnotherStoredValueCountsAsAbsent) {
  // A device language that gives 0 makes the expected result differ both from the stored 5 and
  // from the 1 that an unlisted language gives.
  phone.device.language = "ru";
  // Cleared so that the warning found below comes from this start.
  vx::Log::clear();
  start(5);
  EXPECT_EQ(LocalizationManager::localization, 0);
  EXPECT_EQ(phone.prefs->getInt(keys::Localization), 0);
  EXPECT_EQ(ui(0), "Настройки");
  EXPECT_EQ(manager->dayTextDaily[0]->text, "День 1");
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Warning, "is neither 0 (Russian) nor 1 (English)"));
}

TEST_F(Table, TheShopPricesComeLast) {
  // One field fed by two entries ends with the later one in the table's order.
  manager->textUIShop.items[0].setBase(manager->textUI[0]);
  start(1);
  // Lang first writes "Settings" to this field and then the price of shop entry 0 over it.
  EXPECT_EQ(ui(0), "0.99 $");
}

TEST_F(Table, AShortListIsWrittenAsFarAsItGoes) {
  // Cut from 36 entries to 10, so index 9 is the last one left; Lang still counts up to 35 and
  // must pass over the missing ones.
  manager->textUI.items.resize(10);
  start(1);
  EXPECT_EQ(ui(9), "View AD");
}

// A scene with a canvas, text fields T0..T(n-1) and the manager on an object of its own.
nlohmann::json managerScene(int ui, int shop, int days, int takes, bool active) {
  nlohmann::json texts = nlohmann::json::array();
  // Each list begins again at T0, so the lists share fields; the check looks at lengths and unset
  // entries, not at sharing.
  auto list = [](int n) {
    nlohmann::json l = nlohmann::json::array();
    for (int i = 0; i < n; ++i) l.push_back("Canvas/T" + std::to_string(i));
    return l;
  };
  // Forty fields are more than the longest list asked for (36), so every path names an existing
  // object and length errors are not mixed with unset references.
  for (int i = 0; i < 40; ++i)
    texts.push_back({{"name", "T" + std::to_string(i)},
                     {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}});
  // `active` is set on the holder and not on the manager's own object, so the check has to look at
  // the parents. buttonTextInTheLevel is left out because any length of it is accepted.
  return {{"objects",
           {{{"name", "Canvas"},
             {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
             {"children", texts}},
            {{"name", "Holder"},
             {"active", active},
             {"children",
              {{{"name", "Localization"},
                {"components",
                 {{{"type", "LocalizationManager"},
                   {"textUI", list(ui)},
                   {"textUIShop", list(shop)},
                   {"dayTextDaily", list(days)},
                   {"takeTextDaily", list(takes)}}}}}}}}}}};
}

TEST(LanguageContent, TheTableLengthsAreExactAndTheManagerStartsWithTheScene) {
  EXPECT_TRUE(game::test::checkIssues(managerScene(36, 6, 7, 7, true), "Holder").empty());
  // Each list is one off, three too short and one too long, and the holder is inactive: four
  // length errors and one about starting make the five counted at the end.
  auto issues = game::test::checkIssues(managerScene(35, 5, 6, 8, false), "Holder");
  // Looks for a fragment in any line, so the order of the issues does not matter.
  auto has = [&](const std::string& text) {
    for (auto& line : issues)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("textUI: needs exactly 36 text fields, has 35"));
  EXPECT_TRUE(has("textUIShop: needs exactly 6 text fields, has 5"));
  EXPECT_TRUE(has("dayTextDaily: needs exactly 7 text fields, has 6"));
  EXPECT_TRUE(has("takeTextDaily: needs exactly 7 text fields, has 8"));
  EXPECT_TRUE(has("LocalizationManager restores stored state when it starts"));
  EXPECT_EQ(issues.size(), 5u);
}

}  // namespace
