// The level texts on hand-built text fields: the language settled before the filling, missing
// entries, the beetle of level 43, and the content check of empty texts.
#include "game/LevelTextData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "game/game_test_scene.h"
#include "game/keys.h"
#include "localization/LocalizationManager.h"

namespace {

// Entries "<prefix>0#<prefix>1#..." for n levels.
std::string entries(const std::string& prefix, int n) {
  std::string s;
  // The separator goes before every entry but the first, so entries("q", 3) gives "q0#q1#q2".
  for (int i = 0; i < n; ++i) s += (i ? "#" : "") + prefix + std::to_string(i);
  return s;
}

// Wires a LevelTextData by hand to three info fields, a question and the juk object. Each entry
// ends in its level index, so a text taken from the wrong level shows up in the comparison. The
// component joins an object only at the first fill(), which lets a test change the stored language
// or the strings beforehand.
class Texts : public ::testing::Test {
 protected:
  Texts() {
    data = std::make_shared<LevelTextData>();
    for (int i = 0; i < 3; ++i) {
      number[i] = text("Info" + std::to_string(i));
      data->textinfo.items.emplace_back(number[i]);
    }
    question = text("Question");
    data->textqest.setBase(question);
    juk = phone.e.createObject("Juk");
    data->juk = juk;
    data->_textQuestionsRU = entries("вопрос", 67);
    data->_textQuestionsEN = entries("question", 67);
    data->_textHintsRU = entries("подсказка", 67);
    data->_textHintsEN = entries("hint", 67);
    data->_textVictoriosRU = entries("победа", 67);
    data->_textVictoriosEN = entries("victory", 67);
  }
  vx::Text* text(const std::string& name) {
    return phone.e.createObject(name)->addComponent<vx::Text>();
  }
  void fill(int level) {
    // Set before loading, because LoadingText() takes the level from this static.
    GameManager::levelNow = level;
    // Added once; later calls only load again, so one test can step through several levels.
    if (!data->object()) phone.e.createObject("TextData")->addComponent(data);
    data->LoadingText();
  }

  // Declared before data and so destroyed after it; the raw pointers below refer to objects made
  // in its engine.
  game::test::Phone phone;
  std::shared_ptr<LevelTextData> data;
  vx::Text* number[3] = {};
  vx::Text* question = nullptr;
  vx::GameObject* juk = nullptr;
};

TEST_F(Texts, TheStoredLanguageIsSettledBeforeTheFirstFilling) {
  phone.prefs->setInt(keys::Localization, 1);
  // If the language were already 1 here, the English texts below would not prove that the stored
  // choice was read.
  ASSERT_EQ(LocalizationManager::localization, 0);  // a new process, nothing read yet
  fill(4);
  EXPECT_EQ(question->text, "question4");
  // The number on screen counts from 1, so level index 4 shows as 5.
  EXPECT_EQ(number[0]->text, "5");
  EXPECT_EQ(number[1]->text, "victory4");
  EXPECT_EQ(number[2]->text, "hint4");
}

TEST_F(Texts, AFirstStartFillsInTheDeviceLanguage) {
  // For this device language the Russian texts are expected, and the choice is stored as 0.
  phone.device.language = "uk";
  fill(0);
  EXPECT_EQ(question->text, "вопрос0");
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(phone.prefs->getInt(keys::Localization, -1), 0);
}

TEST_F(Texts, AShortStringShowsTheMissingEntryEmpty) {
  phone.prefs->setInt(keys::Localization, 1);
  // Three entries cover indices 0 to 2, so level 66 has no question, while its hint still comes
  // from a full string.
  data->_textQuestionsEN = "a#b#c";
  fill(66);
  EXPECT_EQ(question->text, "");
  EXPECT_EQ(number[0]->text, "67");
  EXPECT_EQ(number[2]->text, "hint66");
}

TEST_F(Texts, TheBeetleShowsOnLevel43Only) {
  // One component goes through all five levels, so the object must also be hidden again on 44
  // after showing on 43.
  for (int level : {0, 42, 43, 44, 66}) {
    fill(level);
    EXPECT_EQ(juk->activeSelf(), level == 43) << level;
  }
}

// The split lists are shared between texts that are the same, and a text is never given the
// entries of another, however many texts have come and gone in between.
TEST(LevelTextSplit, EqualTextsShareTheirEntriesAndOthersGetTheirOwn) {
  using V = std::vector<std::string>;
  const std::string longEntry = "a question long enough to live outside the string itself";
  auto first = LevelTextData::entriesOf("a##c#" + longEntry);
  EXPECT_EQ(*first, (V{"a", "", "c", longEntry}));
  // Compares the pointers, not the contents: an equal string built separately must get the very
  // same list.
  EXPECT_EQ(LevelTextData::entriesOf(std::string("a##c#") + longEntry), first);
  // Forty different texts are more than the 16 kept, so the first one is pushed out, while the
  // pointer held here keeps its old list readable.
  for (int i = 0; i < 40; ++i) {
    const std::string entry = std::to_string(i);
    EXPECT_EQ(*LevelTextData::entriesOf(entry + "#Привет#"), (V{entry, "Привет", ""})) << i;
  }
  // After the others, the first text is split again if it was pushed out, to the same entries.
  EXPECT_EQ(*LevelTextData::entriesOf("a##c#" + longEntry), *first);
  // An empty text yields one empty entry, not an empty list.
  EXPECT_EQ(*LevelTextData::entriesOf(""), V{""});
}

TEST_F(Texts, AChangedStringIsReadAgainAtTheNextFilling) {
  phone.prefs->setInt(keys::Localization, 1);
  fill(2);
  EXPECT_EQ(question->text, "question2");
  // The kept lists are looked up by the whole text, so the edited string cannot match the old one
  // and is split afresh.
  data->_textQuestionsEN = "a#b#new text of the third level";
  fill(2);
  EXPECT_EQ(question->text, "new text of the third level");
  EXPECT_EQ(*data->massivTextQuestionsEN,
            (std::vector<std::string>{"a", "b", "new text of the third level"}));
  // Index 1 of the new string, showing that the other levels follow the edit too.
  fill(1);
  EXPECT_EQ(question->text, "b");
}

// All text fields and juk point at the same object, since the check only asks that they are set.
// The other five strings are complete, so an issue about texts can only come from the argument.
nlohmann::json textScene(const std::string& questionsRU) {
  nlohmann::json data = {{"type", "LevelTextData"},
                         {"textinfo", {"Canvas/A", "Canvas/A", "Canvas/A"}},
                         {"textqest", "Canvas/A"},
                         {"juk", "Canvas/A"},
                         {"_textQuestionsRU", questionsRU},
                         {"_textQuestionsEN", entries("q", 67)},
                         {"_textHintsRU", entries("h", 67)},
                         {"_textHintsEN", entries("h", 67)},
                         {"_textVictoriosRU", entries("v", 67)},
                         {"_textVictoriosEN", entries("v", 67)}};
  return {
      {"objects",
       {{{"name", "Canvas"},
         {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
         {"children",
          {{{"name", "A"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}},
        {{"name", "TextData"}, {"components", {data}}}}}};
}

TEST(LevelTextContent, ALevelWithoutATextIsReported) {
  using V = std::vector<std::string>;
  EXPECT_EQ(game::test::checkIssues(textScene(entries("q", 67)), "TextData"), V{});
  std::string gaps = entries("q", 67);
  // Removing "q5" but keeping its separator leaves 67 entries, so the count is right and only the
  // empty index is reported.
  gaps.replace(gaps.find("q5#"), 3, "#");  // level 5 empty
  EXPECT_EQ(game::test::checkIssues(textScene(gaps), "TextData"),
            (V{"error _textQuestionsRU: no text for level index 5"}));
  // With 65 entries the indices end at 64, so the string is reported twice: once for its count and
  // once for the missing 65 and 66.
  EXPECT_EQ(game::test::checkIssues(textScene(entries("q", 65)), "TextData"),
            (V{"error _textQuestionsRU: holds 65 entries; every level needs one (67)",
               "error _textQuestionsRU: no text for level index 65, 66"}));
}

}  // namespace
