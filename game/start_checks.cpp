/*
 * Reports scripts that would not start with the scene, by turning a false startsWithScene into a
 * content error.
 */
#include "game/start_checks.h"

#include <string>

#include "engine/content/issues.h"
#include "engine/core/object.h"

namespace game {

bool startsWithScene(const vx::Component& c) {
  if (!c.enabled() || !c.object()) return false;
  // The walk begins at the object itself; one inactive parent anywhere above is enough to fail.
  for (const vx::GameObject* o = c.object(); o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

void requireStartsWithScene(vx::ComponentCheck& check, const vx::Component& c) {
  if (startsWithScene(c)) return;
  check.error("", std::string(c.typeName()) +
                      " restores stored state when it starts: it must be enabled, on an object "
                      "that is active with all its parents when the scene starts");
}

}  // namespace game
