/*
 * Runs a one-time offer from two flags held in statics and mirrored in the preferences. start
 * takes over the stored flags; update opens the panel when its conditions hold, then calls
 * ActualPurchase, which either clears an ended offer away or lets SpecialOfferTimer count. The
 * timer reads the time left from the store and writes it back on each call, so a later run resumes
 * it. endOffer changes only the flag and its stored copy, and the scene objects follow at the next
 * ActualPurchase.
 */
#include "rewards/SpecialOffer.h"

#include <cstdio>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/GameManager.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "rewards/clock_text.h"

VX_REGISTER_COMPONENT(SpecialOffer);

// These belong to no instance, so a component made by a new scene load goes on from the current
// values.
vx::Static<int> SpecialOffer::isSpecialOffer{"SpecialOffer.isSpecialOffer", 0};
vx::Static<int> SpecialOffer::actualOffer{"SpecialOffer.actualOffer", 0};
vx::Static<int> SpecialOffer::timeSpan{"SpecialOffer.timeSpan", SpecialOffer::kDurationSeconds};
vx::Static<float> SpecialOffer::timer{"SpecialOffer.timer", 0};

namespace {

// A stored flag of the offer: 0 or 1. Anything else is a damaged store, read as a fresh value.
bool readFlag(const vx::Prefs& prefs, const char* key, int& out) {
  if (!prefs.hasKey(key)) return false;
  // The fallback -1 fails the test below, so a value for which getInt returns it is refused
  // instead of passing for 0.
  const int v = prefs.getInt(key, -1);
  if (v != 0 && v != 1) {
    vx::Log::warning(std::string("special offer: the stored \"") + key +
                     "\" is not 0 or 1; ignored");
    return false;
  }
  out = v;
  return true;
}

}  // namespace

const vx::MethodList& SpecialOffer::methods() const {
  static const vx::MethodList m{
      vx::method("ButtonSpecilOffer", &SpecialOffer::ButtonSpecilOffer),
      vx::method("ActualPurchase", &SpecialOffer::ActualPurchase),
      vx::method("SpecialOfferTimer", &SpecialOffer::SpecialOfferTimer),
      vx::method("ButtonOpenSpecialOffer", &SpecialOffer::ButtonOpenSpecialOffer),
      vx::method("ButtonCloseSpecialOffer", &SpecialOffer::ButtonCloseSpecialOffer)};
  return m;
}

void SpecialOffer::check(vx::ComponentCheck& c) const {
  if (!_panelSpecialOffer.raw()) c.error("_panelSpecialOffer", "is not set");
  if (!_buttonSpecialOffer1.raw()) c.error("_buttonSpecialOffer1", "is not set");
  if (!_buttonSpecialOffer2.raw()) c.error("_buttonSpecialOffer2", "is not set");
  if (!_allLevels.raw()) c.error("_allLevels", "is not set");
  if (!_buttonAllDown.rawBase()) c.error("_buttonAllDown", "is not set");
  if (!textTimer.rawBase()) c.error("textTimer", "is not set");
  game::requireStartsWithScene(c, *this);
}

bool SpecialOffer::shown(const vx::ObjRef& o) {
  const vx::GameObject* g = o.get();
  return g && g->live();
}

void SpecialOffer::start() {
  const vx::Prefs& prefs = engine().prefs();
  int v = 0;
  if (readFlag(prefs, keys::Spe, v)) isSpecialOffer = v;
  if (readFlag(prefs, keys::Actualoch, v)) {
    // Nothing leads back from over: a process that already ended the offer keeps it ended.
    if (actualOffer != 1) actualOffer = v;
    // ButtonSpecilOffer stores the 0 when the offer pops up, so finding it means an offer had
    // begun and the player needs the button that reopens it. Without the key the button is left as
    // the scene has it.
    if (actualOffer == 0)
      if (vx::GameObject* b = _buttonSpecialOffer1.get()) b->setActive(true);
  }
}

void SpecialOffer::update() {
  // Level 14 is still too early and 15 is enough. isSpecialOffer keeps the panel from popping up
  // again after the player closes it.
  if (isSpecialOffer == 0 && actualOffer == 0 && GameManager::level > 14 && shown(_allLevels))
    ButtonSpecilOffer();
  // Comes after the pop-up, so in the frame that opens the panel the countdown already finds it
  // open and holds.
  ActualPurchase();
}

void SpecialOffer::ButtonSpecilOffer() {
  // An offer that is over never comes back (bought before it began, or its time ran out first).
  if (actualOffer == 1) return;
  if (vx::GameObject* p = _panelSpecialOffer.get()) p->setActive(true);
  vx::Prefs& prefs = engine().prefs();
  actualOffer = 0;
  prefs.setInt(keys::Actualoch, 0);
  isSpecialOffer = 1;
  prefs.setInt(keys::Spe, 1);
  prefs.flush();
}

void SpecialOffer::ActualPurchase() {
  if (actualOffer == 1) {
    if (vx::RectTransform* r = _buttonAllDown.get()) r->anchoredPosition = {0, 430};
    // Already removed objects read as gone, so this costs nothing on later frames.
    for (vx::ObjRef* o : {&_buttonSpecialOffer2, &_buttonSpecialOffer1, &_panelSpecialOffer})
      if (vx::GameObject* g = o->get()) engine().destroy(g);
  } else if (actualOffer == 0) {
    const vx::GameObject* panel = _panelSpecialOffer.get();
    // A missing panel counts as closed. isSpecialOffer is not asked, so the time also runs before
    // the first pop-up and can run out without one.
    if (!(panel && panel->activeSelf()) && GameManager::level > 14) SpecialOfferTimer();
  }
}

std::string SpecialOffer::timerText(int seconds) {
  // Whole hours are dropped: 3599 gives "59:59", but 3661 would give "01:01". The offer's own
  // count starts at 3599 and only falls.
  const int m = seconds / 60 % 60;
  const int s = seconds % 60;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m < 0 ? 0 : m, s < 0 ? 0 : s);
  return buf;
}

// Needs no instance, so Store can end the offer when the bundle is credited, whatever the scene
// holds.
void SpecialOffer::endOffer(vx::Prefs& prefs) {
  actualOffer = 1;
  prefs.setInt(keys::Actualoch, 1);
}

void SpecialOffer::SpecialOfferTimer() {
  vx::Prefs& prefs = engine().prefs();
  if (prefs.hasKey(keys::TimerBB)) {
    const std::string text = prefs.getString(keys::TimerBB, "");
    const std::optional<int64_t> left = rewards::parseSpan(text);
    // Anything outside 0 to 3599 is refused, so a stored "02:00:00" cannot lengthen the offer.
    // timeSpan then keeps its value, and the write below replaces the bad text.
    if (left && *left >= 0 && *left <= kDurationSeconds) {
      timeSpan = static_cast<int>(*left);
      badTimerText_.clear();
    } else if (text != badTimerText_) {
      badTimerText_ = text;
      vx::Log::warning("special offer: the stored time left \"" + text +
                       "\" cannot be read; the count goes on from " +
                       rewards::formatSpan(timeSpan));
    }
  }
  timer = timer + engine().time().deltaTime;
  if (timer >= 1) {
    timeSpan = timeSpan - 1;
    timer = 0;  // the part above a second is dropped, not carried
  }
  if (vx::Text* t = textTimer.get()) t->text = timerText(timeSpan);
  // Must come before the flush below, so that the end flag and the zero time are saved together.
  if (timeSpan <= 0) endOffer(prefs);
  prefs.setString(keys::TimerBB, rewards::formatSpan(timeSpan));
  // The text changes once a second; the store writes only then.
  prefs.flush();
}

// Opening the panel also stops the countdown, because ActualPurchase runs the timer only while the
// panel is not active.
void SpecialOffer::ButtonOpenSpecialOffer() {
  if (vx::GameObject* p = _panelSpecialOffer.get()) p->setActive(true);
  if (vx::GameObject* b = _buttonSpecialOffer1.get()) b->setActive(false);
}

void SpecialOffer::ButtonCloseSpecialOffer() {
  if (vx::GameObject* b = _buttonSpecialOffer1.get()) b->setActive(true);
  if (vx::GameObject* p = _panelSpecialOffer.get()) p->setActive(false);
}
