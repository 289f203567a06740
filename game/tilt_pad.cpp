/*
 * Decides when the on-screen arrows are offered and supplies their captions.
 */
#include "game/tilt_pad.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"

namespace game {

bool tiltPadWanted(vx::Engine& engine) {
  if (!engine.input().tiltInUse()) return false;
  vx::Vec2 size = engine.screenSize();
  // Probes the screen centre, (360, 640) on a 720 by 1280 screen. Hitting nothing counts as
  // reaching the level.
  vx::Component* top = engine.pointer().pick({size.x / 2, size.y / 2});
  return !top || top->pickKind() != vx::PickKind::Interface;
}

const TiltPadTexts& tiltPadTexts(int language) {
  static const TiltPadTexts ru{"наклон ◂▸",    "нет датчика наклона: держите стрелку",
                               "наклон вверх", "наклон вниз",
                               "наклон влево", "наклон вправо"};
  static const TiltPadTexts en{"tilt ◂▸",   "no tilt sensor: hold an arrow",
                               "tilt up",   "tilt down",
                               "tilt left", "tilt right"};
  // Any value other than 0 gets English, and the returned reference stays valid because both
  // tables are static.
  return language == 0 ? ru : en;
}

}  // namespace game
