/*
 * Judges the figure in rounds counted by the static `pop`, which Uberanie lowers and update()
 * polls. At zero, the matches in `stick` are compared with the accepted sets, and Win() or NoWin()
 * puts the counter back to 5, which ends the round. Nothing here switches matches back on, so a
 * round after a win also counts the earlier removals.
 */
#include "levels/matches/UslPalkiWin.h"

#include <array>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(UslPalkiWin);

vx::Static<int> UslPalkiWin::pop{"UslPalkiWin.pop", 5};

namespace {

// The five matches whose removal leaves three squares, by index into `stick`.
constexpr std::array<std::array<size_t, 5>, 12> kAcceptedSets{{{0, 1, 3, 4, 6},
                                                               {0, 1, 3, 4, 7},
                                                               {0, 1, 3, 4, 8},
                                                               {0, 2, 3, 7, 8},
                                                               {0, 2, 4, 7, 8},
                                                               {0, 2, 5, 7, 8},
                                                               {0, 3, 5, 6, 8},
                                                               {1, 3, 5, 6, 8},
                                                               {2, 3, 5, 6, 8},
                                                               {0, 3, 8, 9, 11},
                                                               {0, 3, 8, 12, 13},
                                                               {0, 3, 8, 16, 17}}};

}  // namespace

void UslPalkiWin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  // The highest index in the accepted sets is 17, so the list must hold at least 18 entries.
  if (stick.size() < kSticks)
    c.error("stick", levels::levelOf(gameObject()) + ": " + std::to_string(stick.size()) +
                         " matches, the accepted sets need " + std::to_string(kSticks));
  for (size_t i = 0; i < stick.size(); ++i)
    if (!stick[i].raw())
      c.error("stick",
              levels::levelOf(gameObject()) + ": match " + std::to_string(i) + " is not set");
}

const vx::MethodList& UslPalkiWin::methods() const {
  // Ties the string "Inv", which NoWin() passes to invoke(), to the method.
  static const vx::MethodList m{vx::method("Inv", &UslPalkiWin::Inv)};
  return m;
}

void UslPalkiWin::start() {
  // The static keeps its value between loads; left at 2, it would have the next round judged after
  // two removals.
  pop = 5;
}

bool UslPalkiWin::anAcceptedSetIsGone() const {
  for (const auto& set : kAcceptedSets) {
    // A set passes unless one of its matches is still active; other removals do not matter. With
    // 0, 3, 8, 9 and 12 gone, {0, 3, 8, 9, 11} fails on 11 and {0, 3, 8, 12, 13} on 13.
    bool gone = true;
    for (size_t i : set) {
      const vx::GameObject* s = i < stick.size() ? stick[i].get() : nullptr;
      // An index past the list or a reference that yields null counts as gone, like a match
      // switched off.
      if (s && s->activeSelf()) gone = false;
    }
    if (gone) return true;
  }
  return false;
}

void UslPalkiWin::update() {
  if (pop > 0) return;
  if (anAcceptedSetIsGone())
    Win();
  else
    NoWin();
}

void UslPalkiWin::Win() {
  levels::spawnAtPointer(*this, _prefabTrue);
  // Without the reset, update() would judge the same figure again on the next frame and spawn
  // another marker.
  pop = 5;
}

void UslPalkiWin::NoWin() {
  levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
  // The reload waits half a second; the reset below keeps update() from queuing another failure on
  // each frame of that wait.
  invoke("Inv", 0.5f);
  pop = 5;
}

void UslPalkiWin::Inv() {
  engine().loadScene("Game");
}
