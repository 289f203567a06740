// What both brackets do: the content they need, and their arrival at their spot.
#pragma once

#include "engine/core/component.h"
#include "levels/brackets/ManagerLevel34.h"

namespace levels {

void checkBracket(vx::ComponentCheck& c, const vx::Component& bracket, const vx::ObjRef& placed,
                  const vx::CompRef<ManagerLevel34>& manager);

// Sets the manager's flag, runs its examination, shows the placed bracket and removes the
// bracket's object.
void bracketArrived(vx::Component& bracket, const vx::ObjRef& placed,
                    const vx::CompRef<ManagerLevel34>& manager, bool ManagerLevel34::*flag);

}  // namespace levels
