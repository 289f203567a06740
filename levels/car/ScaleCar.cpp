/*
 * Moves the car while a drive button is held and judges its size when it enters the garage.
 * ButtonInfo sets `S`, which both drive methods test before they call the shared `drive`. A failed
 * entry also resets the scale and the lock that CarScale works with, so the player can pinch
 * again.
 */
#include "levels/car/ScaleCar.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/car/CarScale.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ScaleCar);

const vx::MethodList& ScaleCar::methods() const {
  static const vx::MethodList m{vx::method("ButtonInfo", &ScaleCar::ButtonInfo),
                                vx::method("ButtonBack", &ScaleCar::ButtonBack),
                                vx::method("ButtonForward", &ScaleCar::ButtonForward)};
  return m;
}

void ScaleCar::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void ScaleCar::ButtonInfo(bool status) {
  S = status;
}

void ScaleCar::drive(float distance) {
  vx::GameObject& car = gameObject();
  // Rotation is in degrees, while cos and sin take radians. At 0 degrees a step of 0.15 goes
  // wholly into x, at 90 wholly into y.
  float turn = car.rotation() / vx::kRadToDeg;
  vx::Vec3 p = car.position();
  car.setPosition({p.x + distance * std::cos(turn), p.y + distance * std::sin(turn), p.z});
}

void ScaleCar::ButtonForward() {
  if (S) drive(kStep);
}

void ScaleCar::ButtonBack() {
  if (!S) return;
  drive(-kStep);
  // Tested after the move: an unturned car at x -49.9 steps to -50.05 and is sent back in the same
  // call.
  if (gameObject().position().x < kLeftEdge) {
    gameObject().setLocalPosition(kStart);
    levels::spawnAt(*this, _prefabFalse, {-35, -10, 0});
  }
}

void ScaleCar::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Garage") return;
  vx::GameObject& car = gameObject();
  if (car.localScale().x <= kSmallEnough) {
    levels::spawnAt(*this, _prefabTrue, {25, -10, 0});
    return;
  }
  levels::spawnAt(*this, _prefabFalse, {25, -10, 0});
  car.setLocalScale({1, 1, 0});
  car.setLocalPosition(kStart);
  // The car is back at scale 1, and with the lock still set CarScale would ignore every pinch.
  CarScale::t = false;
}
