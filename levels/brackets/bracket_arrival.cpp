/*
 * Holds the content check and the arrival steps that both brackets share, with the caller choosing
 * which manager flag its arrival sets.
 */
#include "levels/brackets/bracket_arrival.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

namespace levels {

void checkBracket(vx::ComponentCheck& c, const vx::Component& bracket, const vx::ObjRef& placed,
                  const vx::CompRef<ManagerLevel34>& manager) {
  std::string level = levelOf(bracket.gameObject());
  if (!placed.raw()) c.error("bracketTrue", level + ": not set (the bracket shown in its place)");
  if (!manager.rawBase()) c.error("manager", level + ": not set");
}

void bracketArrived(vx::Component& bracket, const vx::ObjRef& placed,
                    const vx::CompRef<ManagerLevel34>& manager, bool ManagerLevel34::*flag) {
  // Without a manager the bracket is still swapped for the placed one, but nothing is counted. The
  // flag must come before Examination, which reads both, or the second arrival would not win.
  if (ManagerLevel34* m = manager.get()) {
    m->*flag = true;
    m->Examination();
  }
  if (vx::GameObject* p = placed.get()) p->setActive(true);
  bracket.engine().destroy(&bracket.gameObject());
}

}  // namespace levels
