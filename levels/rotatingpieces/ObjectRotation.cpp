/*
 * A press changes the count and the angle together, and the next update compares the count with
 * the target, so trueAngle is not yet current inside the press itself.
 */
#include "levels/rotatingpieces/ObjectRotation.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(ObjectRotation);

void ObjectRotation::check(vx::ComponentCheck& c) const {
  const int cycle = settingsRotateFigure ? 2 : 4;
  if (targetNumberClick < 0 || targetNumberClick >= cycle) {
    std::string where = object() ? levels::levelOf(gameObject()) + ": " : std::string();
    c.error("targetNumberClick",
            where + "must be 0 to " + std::to_string(cycle - 1) + ", or the tile is never right");
  }
}

void ObjectRotation::onPointerDown() {
  ++number;
  if (number >= (settingsRotateFigure ? 2 : 4)) number = 0;
  // The angle does not wrap with the count: four presses from 90 leave it at -270 while number is
  // back at 0.
  targetAngle -= 90;
  gameObject().setRotation(targetAngle);
}

void ObjectRotation::update() {
  trueAngle = number == targetNumberClick;
}
