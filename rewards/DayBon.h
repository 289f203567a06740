// The seven-day bonus calendar of the daily-bonus view. Each day of the cycle is claimed once,
// for a hint (the seventh for three, and the calendar starts over); the next day becomes
// claimable twelve hours after the last claim. The calendar and the claim time are kept in the
// store ("Podarok1", "LastSession1"), so the cycle goes on across runs.
//
// A day's claim label being shown is what makes a press of that day count; `Updater` asks every
// frame whether to show the current day's label.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/ui/image.h"

class DayBon : public vx::Component {
  VX_COMPONENT(DayBon)
 public:
  static constexpr int kDays = 7;

  // Whole hours since the last claim, as last computed; 12 when the process starts, so the
  // first day is claimable at once. Claimable means more than 11.
  static vx::Static<int> hours;
  // The next day to claim (0 to 6): the days already claimed in this cycle.
  static vx::Static<int> dayOfReceipt;

  std::vector<vx::ObjRef> _textReceive;               // per day, the claim label
  vx::CompRefList<vx::Image> spriteReceiptStatus;     // per day, the status icon
  vx::CompRefList<vx::Image> spriteReceiptStatusFon;  // per day, the cell's background
  vx::Picture _lock;                                  // a day not yet reached
  vx::Picture _yes;                                   // a claimed day
  vx::Picture _fon;                                   // background of a claimed day
  vx::Picture _fonNo;                                 // background of a day not claimed

  void fields(vx::FieldVisitor& f) override {
    f("_textReceive", _textReceive);
    f("spriteReceiptStatus", spriteReceiptStatus);
    f("spriteReceiptStatusFon", spriteReceiptStatusFon);
    f("_lock", _lock);
    f("_yes", _yes);
    f("_fon", _fon);
    f("_fonNo", _fonNo);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  // Bound to the seven day buttons, each with its own day (0 to 6).
  void ButtonClickReceiveBonus(int dayNumber);
  // Shows the current day's label once it is due; every frame, through Updater.
  void UpdateDailyBonus();

  // Whole hours from one instant to another (seconds since the epoch), held in the int range.
  static int elapsedHours(int64_t from, int64_t to);

 private:
  void TimeBonus();
  void showClaimed(int day);
  void showLocked(int day);
  bool labelShown(int day) const;
};
