// The time left until the next day of the daily bonus is due, under the calendar: "Next in
// 11:59:59". It shows only while a claim is counting down; once the time is up the next scene
// load (or a press of any day) makes the day claimable, and the line goes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class DayBonTimer : public vx::Component {
  VX_COMPONENT(DayBonTimer)
 public:
  vx::CompRef<vx::Text> textTimeLeft;

  void fields(vx::FieldVisitor& f) override { f("textTimeLeft", textTimeLeft); }
  void check(vx::ComponentCheck& c) const override;
  void update() override;

  // The line for this many seconds left, in a language (0 Russian, 1 English); empty at zero.
  static std::string line(int64_t secondsLeft, int language);
};
