/*
 * Maps the pointer into the world and spawns outcome copies there; the answer helpers go through
 * spawnAtPointer, which ends in spawnAt, so the copies share depth 0.
 */
#include "levels/common/pointer_world.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace levels {

vx::Vec3 pointerWorld(const vx::Engine& e) {
  vx::Camera* cam = e.mainCamera();
  if (!cam) return {};
  vx::Vec3 p = cam->screenToWorld(e.input().pointerPosition());
  return {p.x, p.y, 0};
}

vx::GameObject* spawnAt(const vx::Component& script, const vx::ObjRef& tmpl, vx::Vec3 at) {
  return script.instantiate(tmpl, {at.x, at.y, 0}, 0, nullptr);
}

vx::GameObject* spawnAtPointer(const vx::Component& script, const vx::ObjRef& tmpl) {
  return spawnAt(script, tmpl, pointerWorld(script.engine()));
}

// The guard is the caller's own variable, taken by reference, so it must outlive the tap to block
// the next one.
void rightAnswer(const vx::Component& script, const vx::ObjRef& prefabTrue, bool& guard) {
  if (guard) return;
  spawnAtPointer(script, prefabTrue);
  guard = true;
}

void wrongAnswer(const vx::Component& script, const vx::ObjRef& prefabFalse) {
  spawnAtPointer(script, prefabFalse);
}

}  // namespace levels
