/*
 * Runs a claim cycle whose state is two statics, the current day and the hours waited, backed by
 * two store keys. start restores both and repaints the claimed days; UpdateDailyBonus reveals the
 * current day's label once the hours reach 12, and that visible label is what
 * ButtonClickReceiveBonus accepts as permission to claim. A claim deletes the old time so that
 * TimeBonus writes a new one, then flushes. The hours are not recomputed each frame, just in
 * TimeBonus, which start and a button press call.
 */
#include "rewards/DayBon.h"

#include <climits>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/HelpTips.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "rewards/clock_text.h"

VX_REGISTER_COMPONENT(DayBon);

vx::Static<int> DayBon::hours{"DayBon.hours", 12};
vx::Static<int> DayBon::dayOfReceipt{"DayBon.dayOfReceipt", 0};

const vx::MethodList& DayBon::methods() const {
  static const vx::MethodList m{
      vx::method("ButtonClickReceiveBonus", &DayBon::ButtonClickReceiveBonus),
      vx::method("UpdateDailyBonus", &DayBon::UpdateDailyBonus)};
  return m;
}

void DayBon::check(vx::ComponentCheck& c) const {
  // A list longer than kDays passes; a short one is reported here, and the loops below still name
  // its unset entries.
  const auto needDays = [&](const char* field, size_t n) {
    if (n < kDays)
      c.error(field, "needs " + std::to_string(kDays) + " entries, has " + std::to_string(n));
  };
  needDays("_textReceive", _textReceive.size());
  needDays("spriteReceiptStatus", spriteReceiptStatus.size());
  needDays("spriteReceiptStatusFon", spriteReceiptStatusFon.size());
  for (size_t i = 0; i < _textReceive.size(); ++i)
    if (!_textReceive[i].raw())
      c.error("_textReceive", "entry " + std::to_string(i) + " is not set");
  for (size_t i = 0; i < spriteReceiptStatus.size(); ++i)
    if (!spriteReceiptStatus.items[i].rawBase())
      c.error("spriteReceiptStatus", "entry " + std::to_string(i) + " is not set");
  for (size_t i = 0; i < spriteReceiptStatusFon.size(); ++i)
    if (!spriteReceiptStatusFon.items[i].rawBase())
      c.error("spriteReceiptStatusFon", "entry " + std::to_string(i) + " is not set");
  if (_lock.name.empty()) c.error("_lock", "is not set");
  if (_yes.name.empty()) c.error("_yes", "is not set");
  if (_fon.name.empty()) c.error("_fon", "is not set");
  if (_fonNo.name.empty()) c.error("_fonNo", "is not set");
  game::requireStartsWithScene(c, *this);
}

int DayBon::elapsedHours(int64_t from, int64_t to) {
  const int64_t h = (to - from) / 3600;  // towards zero: 59 minutes back is 0, not -1
  // Clamped before the cast, since a far-off stored time could give more hours than an int holds.
  // 43199 seconds give 11, still waiting; 43200 give 12, due.
  if (h > INT_MAX) return INT_MAX;
  if (h < INT_MIN) return INT_MIN;
  return static_cast<int>(h);
}

void DayBon::start() {
  const vx::Prefs& prefs = engine().prefs();
  // With no stored day the statics keep their values: at process start, 12 hours and day 0, so the
  // first day is due without a claim time.
  if (!prefs.hasKey(keys::Podarok1)) return;
  const int stored = prefs.getInt(keys::Podarok1, -1);
  if (stored < 0 || stored >= kDays) {
    // Only the calendar writes this key, always 0 to 6: anything else is a damaged store.
    vx::Log::warning("daily bonus: the stored day " + std::to_string(stored) +
                     " is not 0 to 6; the calendar starts afresh");
    return;
  }
  dayOfReceipt = stored;
  // A stored 3 paints days 0, 1 and 2 as claimed; day 3 is left to UpdateDailyBonus.
  for (int i = 0; i < dayOfReceipt; ++i) showClaimed(i);
  TimeBonus();
}

void DayBon::TimeBonus() {
  vx::Prefs& prefs = engine().prefs();
  // One clock reading serves both the saved text and the subtraction, so a newly written time
  // counts as 0 hours.
  const vx::LocalDateTime now = engine().device().now();
  const int64_t nowSeconds = rewards::epochSeconds(now);
  std::optional<int64_t> last;
  if (prefs.hasKey(keys::LastSession1)) {
    const std::string text = prefs.getString(keys::LastSession1, "");
    last = rewards::parseInstant(text, now.utcOffsetMinutes);
    if (!last)
      vx::Log::warning("daily bonus: the last claim time \"" + text +
                       "\" cannot be read; counting from now");
  }
  // Missing and unreadable times end up here alike, and the full wait begins again from now.
  if (!last) {
    // Reaches the disk with the next flush by any writer, or when the game saves at its end.
    prefs.setString(keys::LastSession1, rewards::formatInstant(now));
    last = nowSeconds;
  }
  hours = elapsedHours(*last, nowSeconds);
}

bool DayBon::labelShown(int day) const {
  // An index out of range or an unset label counts as not shown, so such a press claims nothing.
  if (day < 0 || day >= static_cast<int>(_textReceive.size())) return false;
  const vx::GameObject* label = _textReceive[static_cast<size_t>(day)].get();
  return label && label->activeSelf();
}

void DayBon::showClaimed(int day) {
  const auto i = static_cast<size_t>(day);
  if (i < _textReceive.size())
    if (vx::GameObject* label = _textReceive[i].get()) label->setActive(false);
  if (vx::Image* icon = spriteReceiptStatus[i]) icon->picture = _yes;
  if (vx::Image* cell = spriteReceiptStatusFon[i]) cell->picture = _fon;
}

void DayBon::showLocked(int day) {
  const auto i = static_cast<size_t>(day);
  if (i < _textReceive.size())
    if (vx::GameObject* label = _textReceive[i].get()) label->setActive(false);
  if (vx::Image* icon = spriteReceiptStatus[i]) icon->picture = _lock;
  if (vx::Image* cell = spriteReceiptStatusFon[i]) cell->picture = _fonNo;
}

void DayBon::UpdateDailyBonus() {
  // Repeated calls while the day is due set the same state again, so running every frame is
  // harmless.
  if (hours < 12) return;
  const auto i = static_cast<size_t>(static_cast<int>(dayOfReceipt));
  if (i < _textReceive.size())
    if (vx::GameObject* label = _textReceive[i].get()) label->setActive(true);
  if (vx::Image* icon = spriteReceiptStatus[i]) icon->picture = {};
}

void DayBon::ButtonClickReceiveBonus(int dayNumber) {
  if (dayNumber < 0 || dayNumber >= kDays) {
    vx::Log::warning("daily bonus: no day " + std::to_string(dayNumber));
    return;
  }
  vx::Prefs& prefs = engine().prefs();
  if (labelShown(dayNumber)) {
    showClaimed(dayNumber);
    HelpTips::add(prefs, dayNumber == kDays - 1 ? 3 : 1);
    hours = 0;
    // Must come before TimeBonus, which keeps a readable old time and would count the wait from
    // the previous claim.
    prefs.deleteKey(keys::LastSession1);
    dayOfReceipt = dayNumber + 1;
    if (dayNumber == kDays - 1) {
      dayOfReceipt = 0;
      // Runs after showClaimed, so the seventh day's claimed look is replaced too and the whole
      // calendar reads as locked.
      for (int i = 0; i < kDays; ++i) showLocked(i);
    }
  } else if (!prefs.hasKey(keys::LastSession1)) {
    // Nothing claimed yet: a press of a day that is not due leaves the store as it is, so the
    // first day stays claimable at once.
    return;
  }
  // The hints, the day and the claim time reach the disk together in one write: a process
  // ended between them can neither lose a claim nor give it twice.
  prefs.setInt(keys::Podarok1, dayOfReceipt);
  // A press during the wait also gets here: the day is stored unchanged and the hours are
  // refreshed from the kept time, for example from 11 to 12.
  TimeBonus();
  prefs.flush();
}
