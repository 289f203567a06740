/*
 * Cuts six '#'-separated strings into shared entry lists and writes one level's entries into the
 * text fields. LoadingText(), run at start and also registered by name, fetches the lists, settles
 * the language and hands the current level to fill(). That order matters, because fill() chooses
 * its lists by the language and reads through their pointers. refill() repeats only the last step,
 * for the level kept in filled_.
 */
#include "game/LevelTextData.h"

#include <algorithm>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "game/GameManager.h"
#include "localization/LocalizationManager.h"

VX_REGISTER_COMPONENT(LevelTextData);

void LevelTextData::fields(vx::FieldVisitor& f) {
  f("textinfo", textinfo);
  f("juk", juk);
  f("textqest", textqest);
  f("_textQuestionsRU", _textQuestionsRU);
  f("_textQuestionsEN", _textQuestionsEN);
  f("_textHintsRU", _textHintsRU);
  f("_textHintsEN", _textHintsEN);
  f("_textVictoriosRU", _textVictoriosRU);
  f("_textVictoriosEN", _textVictoriosEN);
}

const vx::MethodList& LevelTextData::methods() const {
  static const vx::MethodList m{vx::method("LoadingText", &LevelTextData::LoadingText)};
  return m;
}

std::vector<std::string> LevelTextData::split(const std::string& s) {
  std::vector<std::string> out;
  // There is one entry more than there are separators.
  out.reserve(static_cast<size_t>(std::count(s.begin(), s.end(), '#')) + 1);
  size_t from = 0;
  for (;;) {
    size_t at = s.find('#', from);
    // Neighbouring separators give an empty entry, so "a##c" becomes "a", "", "c" and later levels
    // keep their index.
    out.emplace_back(s, from, (at == std::string::npos ? s.size() : at) - from);
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

LevelTextData::Entries LevelTextData::entriesOf(const std::string& s) {
  // The game has six strings; a few more texts (tests, edited strings) push the oldest out.
  constexpr size_t kKept = 16;
  // Each thread has its own lists, so no lock is needed.
  thread_local std::vector<std::pair<std::string, Entries>> kept;
  for (auto& [text, entries] : kept)
    if (text == s) return entries;
  // The text added first goes first, however recently it was used. A component still holding its
  // entries keeps them alive through the shared pointer.
  if (kept.size() == kKept) kept.erase(kept.begin());
  kept.emplace_back(s, std::make_shared<const std::vector<std::string>>(split(s)));
  return kept.back().second;
}

void LevelTextData::check(vx::ComponentCheck& c) const {
  const std::pair<const char*, const std::string*> strings[] = {
      {"_textQuestionsRU", &_textQuestionsRU}, {"_textQuestionsEN", &_textQuestionsEN},
      {"_textHintsRU", &_textHintsRU},         {"_textHintsEN", &_textHintsEN},
      {"_textVictoriosRU", &_textVictoriosRU}, {"_textVictoriosEN", &_textVictoriosEN}};
  for (auto& [name, text] : strings) {
    // Calls split() directly, so a check leaves the kept lists as they are.
    std::vector<std::string> entries = split(*text);
    if (entries.size() != static_cast<size_t>(GameManager::LEVEL_COUNT))
      c.error(name,
              "holds " + std::to_string(entries.size()) + " entries; every level needs one (67)");
    std::string missing = levelsWithoutText(entries);
    if (!missing.empty()) c.error(name, "no text for level index " + missing);
  }
  // fill() writes to indices 0, 1 and 2.
  if (textinfo.size() < 3)
    c.error("textinfo", "needs three text fields: level number, victory line, hint");
  for (size_t i = 0; i < textinfo.size(); ++i)
    if (!textinfo.items[i].rawBase()) c.error("textinfo[" + std::to_string(i) + "]", "is not set");
  if (!textqest.rawBase()) c.error("textqest", "is not set");
  if (!juk.raw()) c.error("juk", "is not set");
}

std::string LevelTextData::levelsWithoutText(const std::vector<std::string>& entries) {
  std::string out;
  // The size is tested before the entry is read, so a short list is not indexed past its end.
  // Entries beyond the last level are not looked at here.
  for (int i = 0; i < GameManager::LEVEL_COUNT; ++i)
    if (i >= static_cast<int>(entries.size()) || entries[static_cast<size_t>(i)].empty())
      out += (out.empty() ? "" : ", ") + std::to_string(i);
  return out;
}

void LevelTextData::start() {
  LoadingText();
}

void LevelTextData::LoadingText() {
  massivTextQuestionsRU = entriesOf(_textQuestionsRU);
  massivTextQuestionsEN = entriesOf(_textQuestionsEN);
  massivTextHintsRU = entriesOf(_textHintsRU);
  massivTextHintsEN = entriesOf(_textHintsEN);
  massivTextVictoriosRU = entriesOf(_textVictoriosRU);
  massivTextVictoriosEN = entriesOf(_textVictoriosEN);

  // The language is settled before the first filling in every process: the stored choice, or
  // on a first start the device's language.
  LocalizationManager::settleLanguage(engine());

  const int now = GameManager::levelNow;
  if (vx::GameObject* j = juk.get()) j->setActive(now == 43);
  fill(now);
}

void LevelTextData::fill(int now) {
  // Remembered so that refill() repeats this level even after levelNow has moved on.
  filled_ = now;
  auto set = [](vx::Text* t, const std::string& s) {
    if (t) t->text = s;
  };
  // An entry missing from a short string shows as empty instead of reading past the list.
  auto entry = [now](const Entries& v) -> std::string {
    return now >= 0 && now < static_cast<int>(v->size()) ? (*v)[static_cast<size_t>(now)]
                                                         : std::string();
  };
  set(textinfo[0], std::to_string(now + 1));
  // With a language number other than 0 or 1, only the level number above is written and the other
  // three texts stay as they were.
  const int lang = LocalizationManager::localization;
  if (lang == 1) {
    set(textinfo[1], entry(massivTextVictoriosEN));
    set(textinfo[2], entry(massivTextHintsEN));
    set(textqest.get(), entry(massivTextQuestionsEN));
  } else if (lang == 0) {
    set(textinfo[1], entry(massivTextVictoriosRU));
    set(textinfo[2], entry(massivTextHintsRU));
    set(textqest.get(), entry(massivTextQuestionsRU));
  }
}

void LevelTextData::refill() {
  // Before the first filling filled_ is -1, which would show level number 0 and blank texts.
  if (filled_ >= 0) fill(filled_);
}
