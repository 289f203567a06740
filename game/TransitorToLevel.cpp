#include "game/TransitorToLevel.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/scroll_rect.h"
#include "game/GameManager.h"
#include "game/keys.h"

VX_REGISTER_COMPONENT(TransitorToLevel);

bool TransitorToLevel::levelOfName(const std::string& name, int& out) {
  if (name.empty() || name.size() > 3) return false;
  int v = 0;
  for (char ch : name) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  if (v >= GameManager::LEVEL_COUNT) return false;
  out = v;
  return true;
}

void TransitorToLevel::onPointerDown() {
  // A press that ended away from the button (a scroll) must not carry its time into this one.
  sec = 0;
}

void TransitorToLevel::onPointerDrag() {
  sec += engine().time().deltaTime;
}

void TransitorToLevel::onPointerUpAsButton() {
  // A quick flick of the map moves the list under the finger, so the release can land on the
  // same button in under 0.15 s: a press the map turned into a scroll opens nothing.
  if (vx::ScrollRect::tookPress(gameObject())) {
    sec = 0;
    return;
  }
  if (sec < 0.15f) {
    int index;
    if (!levelOfName(gameObject().name(), index)) return;
    GameManager::levelNow = index;
    vx::Prefs& prefs = engine().prefs();
    prefs.setInt(keys::Exit, index);
    prefs.flush();
    sec = 0;
    engine().loadScene("Game");
  } else {
    sec = 0;
  }
}

void TransitorToLevel::check(vx::ComponentCheck& c) const {
  int index;
  if (!levelOfName(gameObject().name(), index))
    c.error("name", "a level-map button is named after its level index, 0 to 66");
}
