// The one-time, time-limited offer of the bundle (30 hints and no more adverts). Once the
// player's progress passes level index 14 the offer pops up the first time the level map is
// open, and 59:59 of playing time count down while its panel is closed (kept in "TimerBB", so
// the count goes on across runs). When the count reaches zero or the bundle is bought the offer
// is over for good: its panel and buttons go and a button group moves into their place.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vx {
class Prefs;
}

class SpecialOffer : public vx::Component {
  VX_COMPONENT(SpecialOffer)
 public:
  static constexpr int kDurationSeconds = 59 * 60 + 59;

  // 1 once the offer has popped up.
  static vx::Static<int> isSpecialOffer;
  // 0: not over (also before it began); 1: over, expired or bought.
  static vx::Static<int> actualOffer;
  // The time left, in whole seconds.
  static vx::Static<int> timeSpan;
  // Game time gathered towards the next one-second step.
  static vx::Static<float> timer;

  vx::ObjRef _panelSpecialOffer;
  vx::ObjRef _buttonSpecialOffer1;                // reopens the panel while the offer runs
  vx::ObjRef _buttonSpecialOffer2;                // goes with the others when the offer ends
  vx::ObjRef _allLevels;                          // the level map: the offer pops up only over it
  vx::CompRef<vx::RectTransform> _buttonAllDown;  // moves into the offer's place at its end
  vx::CompRef<vx::Text> textTimer;

  void fields(vx::FieldVisitor& f) override {
    f("_panelSpecialOffer", _panelSpecialOffer);
    f("_buttonSpecialOffer1", _buttonSpecialOffer1);
    f("_buttonSpecialOffer2", _buttonSpecialOffer2);
    f("_allLevels", _allLevels);
    f("_buttonAllDown", _buttonAllDown);
    f("textTimer", textTimer);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void update() override;

  void ButtonSpecilOffer();
  void ActualPurchase();
  void SpecialOfferTimer();
  void ButtonOpenSpecialOffer();
  void ButtonCloseSpecialOffer();

  // The timer's text: minutes and seconds, two digits each ("09:59").
  static std::string timerText(int seconds);
  // Ends the offer for good (the countdown reached zero, or the bundle was bought); the caller
  // flushes.
  static void endOffer(vx::Prefs& prefs);

 private:
  static bool shown(const vx::ObjRef& o);
  std::string badTimerText_;  // a stored time left that could not be read, warned about once
};
