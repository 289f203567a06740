/*
 * Button presses arrive by method name, and the collected text is compared with the code after
 * each one.
 */
#include "levels/keypad/ManagerLevel.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ManagerLevel);

const vx::MethodList& ManagerLevel::methods() const {
  static const vx::MethodList m{vx::method("ButtonPress", &ManagerLevel::ButtonPress)};
  return m;
}

void ManagerLevel::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void ManagerLevel::ButtonPress(const std::string& nameButton) {
  code += nameButton;
  // Drops one character per call, not down to four: "12345" leaves "2345", then "6085" leaves
  // "3456085".
  if (code.size() > 4) code.erase(0, 1);
  if (code == "6085" && !t) {
    levels::spawnAt(*this, _prefabTrue, {0, -12, 0});
    t = true;
  }
}
