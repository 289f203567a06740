/*
 * Reduces four touch messages to one static flag, which ScaleCar1::update reads each frame without
 * needing a reference to this object.
 */
#include "levels/race/ContactFinger.h"

VX_REGISTER_COMPONENT(ContactFinger);

vx::Static<bool> ContactFinger::Key{"ContactFinger.Key", true};

const vx::MethodList& ContactFinger::methods() const {
  static const vx::MethodList m{vx::method("OnTouchDown", &ContactFinger::OnTouchDown),
                                vx::method("OnTouchStay", &ContactFinger::OnTouchStay),
                                vx::method("OnTouchUp", &ContactFinger::OnTouchUp),
                                vx::method("OnTouchExit", &ContactFinger::OnTouchExit)};
  return m;
}

// A static outlives the scene, so a value left false by the last load would keep the blue car
// standing.
void ContactFinger::start() {
  Key = true;
}
void ContactFinger::OnTouchDown() {
  Key = false;
}
void ContactFinger::OnTouchStay() {
  Key = false;
}
void ContactFinger::OnTouchUp() {
  Key = true;
}
void ContactFinger::OnTouchExit() {
  Key = true;
}
