/*
 * Registers one method, Next, which asks the engine to load the scene Game.
 */
#include "game/LevelSwitch.h"

#include "engine/core/engine.h"

VX_REGISTER_COMPONENT(LevelSwitch);

const vx::MethodList& LevelSwitch::methods() const {
  static const vx::MethodList m{vx::method("Next", &LevelSwitch::Next)};
  return m;
}

void LevelSwitch::Next() {
  engine().loadScene("Game");
}
