#include "rewards/DayBonTimer.h"

#include <cstdio>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "localization/LocalizationManager.h"
#include "rewards/DayBon.h"
#include "rewards/clock_text.h"

VX_REGISTER_COMPONENT(DayBonTimer);

void DayBonTimer::check(vx::ComponentCheck& c) const {
  if (!textTimeLeft.rawBase()) c.error("textTimeLeft", "is not set");
}

std::string DayBonTimer::line(int64_t secondsLeft, int language) {
  if (secondsLeft <= 0) return {};
  char clock[32];
  std::snprintf(
      clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
      static_cast<long long>(secondsLeft / 60 % 60), static_cast<long long>(secondsLeft % 60));
  return (language == 0 ? "Следующий через " : "Next in ") + std::string(clock);
}

void DayBonTimer::update() {
  vx::Text* t = textTimeLeft.get();
  if (!t) return;
  std::string shown;
  const vx::Prefs& prefs = engine().prefs();
  // Counting down: the current day is not yet due and a claim time is kept.
  if (DayBon::hours < 12 && prefs.hasKey(keys::LastSession1)) {
    const vx::LocalDateTime now = engine().device().now();
    if (const auto last =
            rewards::parseInstant(prefs.getString(keys::LastSession1, ""), now.utcOffsetMinutes)) {
      const int64_t left = *last + 12 * 3600 - rewards::epochSeconds(now);
      // A clock set back shows no more than the twelve hours a claim waits.
      shown = line(left > 12 * 3600 ? 12 * 3600 : left, LocalizationManager::localization);
    }
  }
  if (t->text != shown) t->text = shown;
}
