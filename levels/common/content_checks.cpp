/*
 * Builds the level name and the missing-template error that level scripts use in their check()
 * methods.
 */
#include "levels/common/content_checks.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"

namespace levels {

std::string levelOf(const vx::GameObject& o) {
  // Climbs until the parent is a root named "Levels": from Levels/52/Comet1 it stops at 52. A
  // nested "Levels" does not count.
  for (const vx::GameObject* p = &o; p; p = p->parent())
    if (p->parent() && p->parent()->name() == "Levels" && !p->parent()->parent())
      return "level " + p->name();
  return o.path();
}

void requireTemplate(vx::ComponentCheck& c, const vx::Component& script, const char* field,
                     const vx::ObjRef& tmpl) {
  if (tmpl.raw()) return;
  std::string where = script.object() ? levelOf(script.gameObject()) : std::string("?");
  c.error(field, where + ": not set, so " + script.typeName() + " would spawn nothing");
}

}  // namespace levels
