#include "game/PrefabTrueManager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/GameManager.h"

VX_REGISTER_COMPONENT(PrefabTrueManager);

const vx::MethodList& PrefabTrueManager::methods() const {
  static const vx::MethodList m{vx::method("Z", &PrefabTrueManager::Z)};
  return m;
}

void PrefabTrueManager::start() {
  if (vx::AudioSource* a = _audioSource.get()) a->play();
  // The win call is due at the same moment as the removal; delayed calls run first.
  invoke("Z", 0.5f);
  engine().destroy(&gameObject(), 0.5f);
}

void PrefabTrueManager::Z() {
  // At process start, and between a reload and the new controller's start, there is no
  // controller of this scene to call.
  const GameManager::Win& win = GameManager::winPanel.get();
  if (!win) {
    vx::Log::error("success marker: no level controller has registered its win callback");
    return;
  }
  win();
}
