// Asks the daily-bonus calendar every frame whether the current day's claim label is due.
#pragma once

#include "engine/core/component.h"
#include "rewards/DayBon.h"

class Updater : public vx::Component {
  VX_COMPONENT(Updater)
 public:
  vx::CompRef<DayBon> dayBon;

  void fields(vx::FieldVisitor& f) override { f("dayBon", dayBon); }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
