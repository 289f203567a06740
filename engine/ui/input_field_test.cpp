/*
 * Checks a text field from the outside: a test builds a fresh scene holding the field, its shown
 * text and its placeholder, edits or taps it, then reads back the text, the focus and two call
 * counters. The scene's bindings reach those counters by method name, while listeners added in
 * code are checked apart from them. Focus is read through a static function, so a tap has to come
 * before text is sent that way. Where a change is picked up by per-frame work, the test runs a
 * frame first.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_scene.h"
#include "engine/ui/utf8.h"

namespace vx {
namespace {

using uitest::UiScene;

class Answer : public Component {
  VX_COMPONENT(Answer)
 public:
  // FieldScene binds the field's events by these strings, so a renamed entry here must be renamed
  // there too.
  const MethodList& methods() const override {
    static const MethodList m{method("Check", &Answer::Check), method("Edited", &Answer::Edited)};
    return m;
  }
  void Check() { ++checks; }
  void Edited() { ++edits; }
  int checks = 0, edits = 0;
};

// A field with its shown text and placeholder as children, and a button-sized area beside it.
class FieldScene : public UiScene {
 public:
  // The children's centre {400, 60} is half of the 800 x 120 parent, so the text and the
  // placeholder cover the field exactly.
  FieldScene() {
    GameObject* o = boxAt(root, "Name", {540, 1500}, {800, 120});
    o->addComponent<Image>();
    field = o->addComponent<InputField>();
    shown = boxAt(o, "Text", {400, 60}, {800, 120})->addComponent<Text>();
    hint = boxAt(o, "Placeholder", {400, 60}, {800, 120})->addComponent<Text>();
    hint->text = "Your name";
    field->textComponent = CompRef<Text>(shown);
    field->placeholder = CompRef<Text>(hint);
    answer = e.createObject("Quiz")->addComponent<Answer>();
    field->onEndEdit = {{ObjRef(answer->object()), "Check", {}}};
    field->onValueChanged = {{ObjRef(answer->object()), "Edited", {}}};
    on = centerOf(o);
  }
  InputField* field;
  Text* shown;
  Text* hint;
  Answer* answer;
  Vec2 on;
  // The field spans x 140 to 940 on the default screen, so a tap at x 50 misses it.
  Vec2 elsewhere{50, 50};
};

TEST(UiUtf8, CountsAndCutsWholeCodePoints) {
  const std::string word = "Привет";  // two bytes a letter
  EXPECT_EQ(word.size(), 12u);
  EXPECT_EQ(utf8::length(word), 6u);
  EXPECT_EQ(utf8::prefix(word, 2), "Пр");
  // The emoji takes four bytes but counts as one code point, so a prefix of two keeps it whole.
  EXPECT_EQ(utf8::prefix("a😀b", 2), "a😀");
  EXPECT_EQ(utf8::prefix("ab", 5), "ab");
  EXPECT_EQ(utf8::lastStart("aЖ"), 1u);
  EXPECT_EQ(utf8::lastStart("😀"), 0u);
  EXPECT_EQ(utf8::lastStart(""), 0u);
  // Malformed bytes and control characters go; a cut letter at the end goes whole.
  EXPECT_EQ(utf8::cleanTyped("ж\nб\tв\x1b"), "жбв");
  // 0xff never occurs in UTF-8, and c0 af is an overlong form of a slash, so both are dropped.
  EXPECT_EQ(utf8::cleanTyped("x\xff\xc0\xafy"), "xy");
  // Three bytes hold the first letter and half of the second; the half is dropped and nothing is
  // put in its place.
  EXPECT_EQ(utf8::cleanTyped(std::string("Жё").substr(0, 3)), "Ж");
  EXPECT_EQ(utf8::cleanTyped("\xed\xa0\x80z"), "z");  // a surrogate half
}

TEST(UiInputField, TypingHonoursTheLimitAndBackspaceRemovesWholeLetters) {
  struct Case {
    const char* name;
    int limit;
    std::vector<std::string> ops;  // text to type, or "<" for a backspace
    std::string want;
  } cases[] = {
      {"Cyrillic typed", 0, {"Мир"}, "Мир"},
      {"backspace takes one letter", 0, {"Привет", "<"}, "Приве"},
      {"backspace past the start", 0, {"я", "<", "<"}, ""},
      {"backspace over an emoji", 0, {"ok😀", "<"}, "ok"},
      {"limit in letters, not bytes", 5, {"Привет мир"}, "Приве"},
      {"limit reached over several inserts", 4, {"аб", "вгд", "е"}, "абвг"},
      {"room again after a backspace", 3, {"абв", "<", "юя"}, "абю"},
      {"line breaks are not typed", 0, {"да\nнет"}, "данет"},
  };
  for (const Case& c : cases) {
    // A new scene per case keeps the text and limit of one case out of the next.
    FieldScene s;
    s.field->characterLimit = c.limit;
    // With limit 3, "абв" loses one letter to the backspace, and "юя" then finds room for only its
    // first letter, which gives "абю".
    for (const std::string& op : c.ops) {
      if (op == "<")
        s.field->backspace();
      else
        s.field->insertText(op);
    }
    EXPECT_EQ(s.field->text, c.want) << c.name;
    // No frame runs before this, so an edit has to update the shown text itself.
    EXPECT_EQ(s.shown->text, c.want) << c.name;
  }
}

TEST(UiInputField, SetTextKeepsToTheLimitAndNotifiesOnlyOnChange) {
  FieldScene s;
  s.field->characterLimit = 3;
  std::vector<std::string> seen;
  s.field->addValueChangedListener([&](const std::string& t) { seen.push_back(t); });
  // The text is cut to three letters before anyone is told, so the listener receives "Ёжи" and not
  // the full word.
  s.field->setText("Ёжики");
  s.field->setText("Ёжи");  // the same after the cut: no change
  s.field->setTextWithoutNotify("да");
  EXPECT_EQ(seen, (std::vector<std::string>{"Ёжи"}));
  EXPECT_EQ(s.answer->edits, 1);
  EXPECT_EQ(s.shown->text, "да");
  s.field->removeAllListeners();
  s.field->setText("");
  EXPECT_EQ(seen.size(), 1u);
  // Going from "да" to empty is a real change, so the binding counts a second call while the
  // removed listener hears nothing.
  EXPECT_EQ(s.answer->edits, 2);  // the scene's binding stays
}

TEST(UiInputField, ShownTextAndPlaceholderFollowTheText) {
  FieldScene s;
  s.frame();
  EXPECT_TRUE(s.hint->enabled());
  s.field->insertText("Аня");
  EXPECT_FALSE(s.hint->enabled());
  EXPECT_EQ(s.shown->text, "Аня");
  // A plain write to the field runs no code of its own, so a frame is needed before the shown text
  // follows; the setText call below needs none.
  s.field->text = "Оля";  // written by a script
  s.frame();
  EXPECT_EQ(s.shown->text, "Оля");
  s.field->setText("");
  EXPECT_TRUE(s.hint->enabled());
}

TEST(UiInputField, APressFocusesAndAPressElsewhereEndsTheEdit) {
  FieldScene s;
  EXPECT_EQ(InputField::focusedField(), nullptr);
  s.tap(s.on);
  ASSERT_EQ(InputField::focusedField(), s.field);
  // The backend sends typed text to the focused field.
  InputField::focusedField()->insertText("Иван");
  EXPECT_TRUE(s.field->caretVisible());
  EXPECT_EQ(s.answer->checks, 0);
  // After typing, twenty frames pass before the watch starts; then one hidden frame out of forty
  // is enough to prove a blink.
  for (int i = 0; i < 20; ++i) s.frame();
  bool blinked = false;
  for (int i = 0; i < 40; ++i, s.frame()) blinked = blinked || !s.field->caretVisible();
  EXPECT_TRUE(blinked);

  s.tap(s.elsewhere);
  EXPECT_EQ(InputField::focusedField(), nullptr);
  EXPECT_EQ(s.answer->checks, 1);
  EXPECT_FALSE(s.field->caretVisible());
  EXPECT_EQ(s.field->text, "Иван");

  // Switched off or made non-interactable while focused: focus goes, no end-edit call.
  s.tap(s.on);
  // No frame runs between this write and the check, so the focus query has to take the flag into
  // account by itself.
  s.field->interactable = false;
  EXPECT_EQ(InputField::focusedField(), nullptr);
  s.tap(s.on);
  EXPECT_EQ(InputField::focusedField(), nullptr);
  s.field->interactable = true;
  s.tap(s.on);
  s.field->gameObject().setActive(false);
  s.frame();
  EXPECT_EQ(InputField::focusedField(), nullptr);
  // The count is still the 1 from the tap elsewhere, so neither way of losing focus above called
  // the binding.
  EXPECT_EQ(s.answer->checks, 1);
}

TEST(UiInputField, TypeAsPlayerFocusesAndTypesOrRefuses) {
  // The echo setting is static and outlives the test. The checks below are EXPECT, which carry on
  // after a failure, so the line that restores it is reached.
  Log::setEcho(false);
  {
    FieldScene s;
    s.field->characterLimit = 4;
    EXPECT_TRUE(typeAsPlayer(*s.field, "Борис"));
    EXPECT_EQ(s.field->text, "Бори");
    EXPECT_EQ(InputField::focusedField(), s.field);
  }
  {
    FieldScene s;
    s.field->interactable = false;
    Log::clear();
    EXPECT_FALSE(typeAsPlayer(*s.field, "x"));
    EXPECT_EQ(s.field->text, "");
    EXPECT_TRUE(Log::contains(LogLevel::Info, "type Canvas/Name: not interactable"));
    // The field is still non-interactable here, yet the logged reason is "not live", so that
    // reason takes precedence.
    s.root->setActive(false);
    EXPECT_FALSE(typeAsPlayer(*s.field, "x"));
    EXPECT_TRUE(Log::contains(LogLevel::Info, "type Canvas/Name: not live"));
  }
  Log::setEcho(true);
}

}  // namespace
}  // namespace vx
