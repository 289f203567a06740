// Where the player's pointer is in the world, and the outcome copies that level scripts spawn.
#pragma once

#include "engine/core/component.h"

namespace vx {
class Engine;
}

namespace levels {

// The pointer's screen position through the main camera, depth 0 (the origin without a camera).
vx::Vec3 pointerWorld(const vx::Engine& e);

// A copy of the template at a world point (depth 0), with no rotation and no parent.
vx::GameObject* spawnAt(const vx::Component& script, const vx::ObjRef& tmpl, vx::Vec3 at);
// The same at the pointer world position.
vx::GameObject* spawnAtPointer(const vx::Component& script, const vx::ObjRef& tmpl);

// The two kinds of answer tap. A right answer spawns its success copy at the pointer unless its
// one-shot guard is set, then sets the guard; a wrong answer spawns a failure copy every time.
void rightAnswer(const vx::Component& script, const vx::ObjRef& prefabTrue, bool& guard);
void wrongAnswer(const vx::Component& script, const vx::ObjRef& prefabFalse);

}  // namespace levels
