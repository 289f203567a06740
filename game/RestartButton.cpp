/*
 * Reloads the scene from a method published by name, writing no preference or static itself.
 */
#include "game/RestartButton.h"

#include "engine/core/engine.h"

VX_REGISTER_COMPONENT(RestartButton);

const vx::MethodList& RestartButton::methods() const {
  static const vx::MethodList m{vx::method("Restart", &RestartButton::Restart)};
  return m;
}

void RestartButton::Restart() {
  engine().loadScene("Game");
}
