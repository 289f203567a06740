#include "levels/bee/Trig2.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/bee/bee_slot.h"

VX_REGISTER_COMPONENT(Trig2);

void Trig2::check(vx::ComponentCheck& c) const {
  levels::bee::requireWinBe(c, *this, _winBe);
}

void Trig2::onTriggerEnter2D(vx::Collider2D& other) {
  levels::bee::itemEntered(_winBe.get(), 2, other.gameObject().tag());
}

void Trig2::onTriggerExit2D(vx::Collider2D& other) {
  levels::bee::itemLeft(2, other.gameObject().tag());
}
