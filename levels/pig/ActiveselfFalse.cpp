/*
 * Turns a press into one more on the shared count that WinSvin::update polls, then destroys its
 * own object.
 */
#include "levels/pig/ActiveselfFalse.h"

#include "engine/core/engine.h"
#include "levels/pig/WinSvin.h"

VX_REGISTER_COMPONENT(ActiveselfFalse);

void ActiveselfFalse::onPointerDown() {
  WinSvin::win = WinSvin::win + 1;
  engine().destroy(&gameObject());
}
