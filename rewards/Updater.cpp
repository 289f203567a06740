/*
 * Polls the referenced calendar once a frame and skips the frame when the reference yields
 * nothing.
 */
#include "rewards/Updater.h"

#include "engine/content/issues.h"

VX_REGISTER_COMPONENT(Updater);

void Updater::check(vx::ComponentCheck& c) const {
  if (!dayBon.rawBase()) c.error("dayBon", "is not set");
}

void Updater::update() {
  if (DayBon* d = dayBon.get()) d->UpdateDailyBonus();
}
