/*
 * The hold flag and the touch count choose between snapping, turning and moving; held with no
 * touches, the piece stays as it is.
 */
#include "levels/shared/RotateFigure.h"

#include "engine/core/engine.h"
#include "levels/common/angles.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(RotateFigure);

void RotateFigure::onPointerDown() {
  key = true;
}
void RotateFigure::onPointerUp() {
  key = false;
}

void RotateFigure::update() {
  if (!key) {
    // The snapped value is stored back and snaps to itself, so repeating this each frame is
    // stable: -135 becomes -90 and stays there.
    angle = levels::snapQuarterUp(angle);
    gameObject().setRotation(angle);
    return;
  }
  int touches = engine().input().touchCount();
  vx::Vec3 p = levels::pointerWorld(engine());
  if (touches >= 2) {
    angle = levels::angleToward(gameObject().position(), p);
    gameObject().setRotation(angle);
  } else if (touches == 1) {
    gameObject().setPosition({p.x, p.y, 0});
  }
}
