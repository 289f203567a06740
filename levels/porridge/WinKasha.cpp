/*
 * Runs a timed chain of puffs against a count of trigger entries. P1 to P6 each show a puff and
 * schedule the next step by name, while ten counted entries set isWin. P7 and P8 ask burning()
 * before they act, so a win, a hidden game view or a live cover holds off the failure marker and
 * the scene load.
 */
#include "levels/porridge/WinKasha.h"

#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/game_view.h"

VX_REGISTER_COMPONENT(WinKasha);

void WinKasha::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireGameView(c, *this, _game);
  const std::string level = levels::levelOf(gameObject());
  if (p.size() < 8)
    c.error("p", level + ": " + std::to_string(p.size()) + " puffs, the sequence shows 8");
  for (size_t i = 0; i < p.size(); ++i)
    if (!p[i].raw()) c.error("p", level + ": puff " + std::to_string(i) + " is not set");
}

const vx::MethodList& WinKasha::methods() const {
  // These names are the strings that start, step and P7 pass to invoke, so a rename has to change
  // both places.
  static const vx::MethodList m{
      vx::method("P1", &WinKasha::P1), vx::method("P2", &WinKasha::P2),
      vx::method("P3", &WinKasha::P3), vx::method("P4", &WinKasha::P4),
      vx::method("P5", &WinKasha::P5), vx::method("P6", &WinKasha::P6),
      vx::method("P7", &WinKasha::P7), vx::method("P8", &WinKasha::P8),
  };
  return m;
}

void WinKasha::start() {
  // Each link adds half a second: P1 runs at about 0.5 s, P7 at about 3.5 s and P8 at about 4 s.
  invoke("P1", 0.5f);
}

void WinKasha::show(int index) {
  // A short list skips the missing puffs without stopping the chain; the cast also turns a
  // negative index into a huge one, which is rejected here.
  if (static_cast<size_t>(index) >= p.size()) return;
  if (vx::GameObject* o = p[static_cast<size_t>(index)].get()) o->setActive(true);
}

void WinKasha::step(int n, const char* next) {
  show(n - 1);
  invoke(next, 0.5f);
}

void WinKasha::P1() {
  step(1, "P2");
}
void WinKasha::P2() {
  step(2, "P3");
}
void WinKasha::P3() {
  step(3, "P4");
}
void WinKasha::P4() {
  step(4, "P5");
}
void WinKasha::P5() {
  step(5, "P6");
}
void WinKasha::P6() {
  step(6, "P7");
}

bool WinKasha::burning() const {
  if (isWin || !levels::gameViewShown(_game)) return false;
  // One live cover is enough to stop the burning; null references and covers that are not live are
  // passed over.
  for (const vx::ObjRef& c : _covers)
    if (const vx::GameObject* o = c.get(); o && o->live()) return false;
  return true;
}

void WinKasha::P7() {
  show(6);
  // Returning here ends the chain for good, since P8 is scheduled only below.
  if (!burning()) return;
  spawnHere(_prefabFalse);
  invoke("P8", 0.5f);
}

void WinKasha::P8() {
  show(7);
  // Asked again because a win or a cover may have arrived in the half second since P7; the scene
  // then stays loaded.
  if (burning()) engine().loadScene("Game");
}

void WinKasha::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "1") countWin += 1;
  if (tag == "2") countWin += 1;
  // Both tags feed one total, so four entries of "1" and six of "2" win together. isWin keeps
  // further entries from spawning a second success.
  if (isWin || countWin < 10) return;
  spawnHere(_prefabTrue);
  isWin = true;
}

void WinKasha::spawnHere(const vx::ObjRef& tmpl) const {
  instantiate(tmpl, gameObject().position());
}
