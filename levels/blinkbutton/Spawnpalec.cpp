/*
 * Adds a mark on each update while held and keeps the marks in a queue, oldest first, to know
 * which to drop.
 */
#include "levels/blinkbutton/Spawnpalec.h"

#include "engine/core/engine.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Spawnpalec);

void Spawnpalec::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "finger", finger);
}

void Spawnpalec::update() {
  if (!held_) return;
  marks_.emplace_back(instantiate(finger, levels::pointerWorld(engine()), 0, &gameObject()));
  // One removal is enough, since each update adds one: the 401st mark pushes out the first.
  if (marks_.size() > kMaxMarks) {
    if (vx::GameObject* oldest = marks_.front().get()) engine().destroy(oldest);
    marks_.pop_front();
  }
}
