/*
 * Polls two flags set by separate trigger handlers, so their order does not matter.
 */
#include "levels/sticks/WiNStiki.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WiNStiki);

vx::Static<bool> WiNStiki::isDeleteStick{"WiNStiki.isDeleteStick", false};
vx::Static<bool> WiNStiki::idMovedStick{"WiNStiki.idMovedStick", false};

void WiNStiki::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WiNStiki::awake() {
  // Left true, the pair would win in the first update and the handlers would ignore new arrivals.
  isDeleteStick = false;
  idMovedStick = false;
}

void WiNStiki::update() {
  if (isDeleteStick && idMovedStick && t) {
    levels::spawnAt(*this, _prefabTrue, {-1, -1, 0});
    t = false;
  }
}
