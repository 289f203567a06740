#include "levels/bee/Trig1.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/bee/bee_slot.h"

VX_REGISTER_COMPONENT(Trig1);

void Trig1::check(vx::ComponentCheck& c) const {
  levels::bee::requireWinBe(c, *this, _winBe);
}

void Trig1::onTriggerEnter2D(vx::Collider2D& other) {
  levels::bee::itemEntered(_winBe.get(), 1, other.gameObject().tag());
}

void Trig1::onTriggerExit2D(vx::Collider2D& other) {
  levels::bee::itemLeft(1, other.gameObject().tag());
}
