// Content checks shared by the level scripts: which level an object belongs to, and the
// templates a script cannot do without.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace levels {

// "level 12" for an object under the level root "Levels/12"; the object's path otherwise.
std::string levelOf(const vx::GameObject& o);

// An error naming the level when the template field is not set: the script would spawn nothing.
void requireTemplate(vx::ComponentCheck& c, const vx::Component& script, const char* field,
                     const vx::ObjRef& tmpl);

}  // namespace levels
