/*
 * Holds the state the slots share and decides on it whenever one reports an entry. The flags and
 * the count are static, so start() has to put back their initial values or an earlier attempt
 * would leak into the next.
 */
#include "levels/bee/WinBe.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinBe);

vx::Static<bool> WinBe::win1{"WinBe.win1", false};
vx::Static<bool> WinBe::win2{"WinBe.win2", false};
vx::Static<bool> WinBe::win3{"WinBe.win3", true};
vx::Static<int> WinBe::numberCollider{"WinBe.numberCollider", 0};

void WinBe::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void WinBe::start() {
  win1 = false;
  win2 = false;
  win3 = true;
  numberCollider = 0;
}

void WinBe::ManagerBelevel() {
  // After a win, t blocks both markers, so later entries show nothing.
  if (t) return;
  // Tested before the count: flower in 3, honey in 1, then bee in 2 makes the count 3 and still
  // wins.
  if (win1 && win2 && win3) {
    levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
    t = true;
  } else if (numberCollider == 3) {
    levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
  }
}
