#include "levels/bee/Trig3.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/bee/bee_slot.h"

VX_REGISTER_COMPONENT(Trig3);

void Trig3::check(vx::ComponentCheck& c) const {
  levels::bee::requireWinBe(c, *this, _winBe);
}

void Trig3::onTriggerEnter2D(vx::Collider2D& other) {
  levels::bee::itemEntered(_winBe.get(), 3, other.gameObject().tag());
}

void Trig3::onTriggerExit2D(vx::Collider2D& other) {
  levels::bee::itemLeft(3, other.gameObject().tag());
}
