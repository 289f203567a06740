/*
 * Chooses the interface language and writes the fixed texts from two-column tables into the
 * scene's text fields. The choice lives both in the prefs and in the static `localization`:
 * settleLanguage makes the two agree, and Lang reads the prefs again before it writes. Waking
 * settles the language; starting settles it once more and then fills the fields. A language button
 * stores its value first and then calls Lang.
 */
#include "localization/LocalizationManager.h"

#include <cctype>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "game/start_checks.h"

VX_REGISTER_COMPONENT(LocalizationManager);

vx::Static<int> LocalizationManager::localization{"LocalizationManager.localization", 0};

namespace {

struct Pair {
  const char* ru;
  const char* en;
};

// The row number is the index in textUI, so inserting or moving a row shifts later captions onto
// other fields. Equal captions keep separate rows for the same reason, and fontSizeFor also picks
// rows 14 and 24 by number.
const Pair kTextUI[LocalizationManager::kTextCount] = {
    {"Настройки", "Settings"},
    {"Ежедневный бонус", "Daily bonus"},
    {"Оценить игру", "Rate the game"},
    {"Поделиться с друзьями", "Share with friends"},
    {"Политика конфиденциальности", "Privacy policy"},
    {"Перейти в магазин", "Go to store"},
    {"", ""},  // element 6 keeps the scene's text
    {"Уровни", "Levels"},
    {"Магазин", "Store"},
    {"Смотреть видео", "View AD"},
    {"Подписаться", "Subscribe"},
    {"Пропустить", "Skip"},
    {"Для пропуска уровня нужно потратить 2 подсказки!",
     "To skip a level, you need to spend 2 tips!"},
    {"Пропустить", "Skip"},
    {"Смотреть видео", "View AD"},
    {"Подсказка", "Hint"},
    {"Спасибо", "Thanks"},
    {"Оценить", "Rate"},
    {"Ур.", "Lvl."},
    {"монет", "coins"},
    {"Оцените, пожалуйста, игру!", "Please rate the game!"},
    {"Ур.", "Lvl."},
    {"Новые уровни уже в разработке!", "New levels are already in development!"},
    {"Продолжить", "Proceed"},
    {"Смотреть видео", "View AD"},
    {"Поздравляем!", "Congratulations!"},
    {"За видео", "Per video"},
    {"Специальное предложение", "Special offer"},
    {"Ежедневный бонус", "Daily bonus"},
    {"Да", "Yes"},
    {"Нет", "No"},
    {"Вам исполнилось 13 лет?", "Are you over 13 years old?"},
    {"Продолжая играть вы соглашаетесь с нашими", "By continuing to play, you agree to our"},
    {"Условиями использования приложения", "Privacy Policy"},
    {"Продолжить", "Proceed"},
    {"Персонализированная реклама", "Personalized advertising"},
};

// Rows match textUIShop by position. The two columns are fixed strings, not conversions of each
// other: rows 2 and 4 share 2.99 $ but differ in roubles (89 and 99).
const Pair kShop[LocalizationManager::kShopCount] = {
    {"29 руб", "0.99 $"},  {"49 руб", "1.99 $"}, {"89 руб", "2.99 $"},
    {"149 руб", "3.99 $"}, {"99 руб", "2.99 $"}, {"199 / 99 руб", "4.99 / 2.99 $"},
};

// Any language other than 0 reads the English column, so a caller that must refuse other values
// tests them first, as Lang does.
const char* pick(const Pair& p, int language) {
  return language == 0 ? p.ru : p.en;
}

// Skipping a null field lets Lang walk the whole table even when the scene's list is shorter.
void setText(vx::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// A list shorter than the table (a content error the check reports) is written as far as it goes.
void checkList(vx::ComponentCheck& c, const char* name, const vx::CompRefList<vx::Text>& list,
               int exact) {
  // A negative `exact` accepts any length, as for the answer buttons; their entries are still
  // checked one by one.
  if (exact >= 0 && static_cast<int>(list.size()) != exact)
    c.error(name, "needs exactly " + std::to_string(exact) + " text fields, has " +
                      std::to_string(list.size()));
  for (size_t i = 0; i < list.items.size(); ++i)
    if (!list.items[i].rawBase())
      c.error(std::string(name) + "[" + std::to_string(i) + "]", "is not set");
}

}  // namespace

void LocalizationManager::fields(vx::FieldVisitor& f) {
  f("textUI", textUI);
  f("textUIShop", textUIShop);
  f("dayTextDaily", dayTextDaily);
  f("takeTextDaily", takeTextDaily);
  f("buttonTextInTheLevel", buttonTextInTheLevel);
}

const vx::MethodList& LocalizationManager::methods() const {
  static const vx::MethodList m{vx::method("Lang", &LocalizationManager::Lang)};
  return m;
}

void LocalizationManager::check(vx::ComponentCheck& c) const {
  checkList(c, "textUI", textUI, kTextCount);
  checkList(c, "textUIShop", textUIShop, kShopCount);
  checkList(c, "dayTextDaily", dayTextDaily, kDayCount);
  checkList(c, "takeTextDaily", takeTextDaily, kDayCount);
  checkList(c, "buttonTextInTheLevel", buttonTextInTheLevel, -1);
  // A manager under an inactive holder is an error, because the texts are filled from its own
  // start.
  game::requireStartsWithScene(c, *this);
}

void LocalizationManager::awake() {
  settleLanguage(engine());
}

void LocalizationManager::start() {
  // With a valid value already stored by awake, this only reloads the static from the prefs.
  settleLanguage(engine());
  Lang();
}

// Compares the lower-cased part before the first '-' or '_' as a whole: "uk-UA" becomes "uk" and
// gives 0, while "rus" matches nothing and gives 1.
int LocalizationManager::languageForDevice(const std::string& code) {
  std::string base;
  for (char ch : code) {
    if (ch == '-' || ch == '_') break;
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    base += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return base == "ru" || base == "uk" || base == "be" ? 0 : 1;
}

void LocalizationManager::settleLanguage(vx::Engine& engine) {
  if (!engine.hasPrefs()) return;
  vx::Prefs& prefs = engine.prefs();
  // A stored value the tables have no column for (or text) would leave every text empty: it
  // counts as absent, and the phone's language decides.
  const bool stored = prefs.hasKey(keys::Localization);
  // -1 stands for a missing key and is also the default asked of getInt, so the one test below
  // catches both cases.
  const int value = stored ? prefs.getInt(keys::Localization, -1) : -1;
  if (value != 0 && value != 1) {
    // A missing key is the normal first start and is filled in without a warning.
    if (stored)
      vx::Log::warning(std::string("the stored \"") + keys::Localization +
                       "\" is neither 0 (Russian) nor 1 (English); the phone's language decides");
    prefs.setInt(keys::Localization, languageForDevice(engine.device().systemLanguage()));
    // Flushed at once, so the next process finds the choice.
    prefs.flush();
  }
  localization = prefs.getInt(keys::Localization);
}

const char* LocalizationManager::textFor(int index, int language) {
  if (index < 0 || index >= kTextCount || index == kUnwritten) return "";
  return pick(kTextUI[index], language);
}

const char* LocalizationManager::shopTextFor(int index, int language) {
  return index >= 0 && index < kShopCount ? pick(kShop[index], language) : "";
}

// Two of the three "View AD" rows get a set size, 45 in Russian and 50 in English; row 9 has the
// same words but keeps its own size.
int LocalizationManager::fontSizeFor(int index, int language) {
  if (index != 14 && index != 24) return 0;
  return language == 0 ? 45 : 50;
}

// The index counts from 0 and the label from 1: index 6 in English gives "Day 7".
std::string LocalizationManager::dayLabel(int index, int language) {
  return (language == 0 ? "День " : "Day ") + std::to_string(index + 1);
}

const char* LocalizationManager::claimCaption(int language) {
  return language == 0 ? "Получить" : "Receive";
}

const char* LocalizationManager::answerCaption(int language) {
  return language == 0 ? "Ответить" : "Reply";
}

// The stored value wins over the static, so a caller has to store a new language before calling
// this; setting only `localization` would be undone here.
void LocalizationManager::Lang() {
  if (engine().hasPrefs() && engine().prefs().hasKey(keys::Localization))
    localization = engine().prefs().getInt(keys::Localization);
  const int lang = localization;
  // The tables have two columns; any other stored value writes nothing.
  if (lang != 0 && lang != 1) return;
  for (int i = 0; i < kTextCount; ++i) {
    if (i == kUnwritten) continue;
    vx::Text* t = textUI[static_cast<size_t>(i)];
    setText(t, textFor(i, lang));
    // The field is tested again here because the null test inside setText does not cover the font
    // size.
    if (int size = fontSizeFor(i, lang); size && t) t->fontSize = size;
  }
  for (size_t i = 0; i < buttonTextInTheLevel.size(); ++i)
    setText(buttonTextInTheLevel[i], answerCaption(lang));
  for (size_t i = 0; i < dayTextDaily.size(); ++i)
    setText(dayTextDaily[i], dayLabel(static_cast<int>(i), lang));
  for (size_t i = 0; i < takeTextDaily.size(); ++i) setText(takeTextDaily[i], claimCaption(lang));
  // The shop is written last, so a field listed in both textUI and textUIShop ends with its price.
  for (int i = 0; i < kShopCount; ++i)
    setText(textUIShop[static_cast<size_t>(i)], shopTextFor(i, lang));
}
