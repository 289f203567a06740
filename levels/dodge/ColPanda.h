// The panda that must dodge the coconuts. Ten seconds of play without a hit win the level; a
// coconut (tagged "Respawn") entering its area fails and reloads the level half a second later.
//
// Only play counts: while the game view is covered (menu, settings, shop) the clock stands and
// hits are ignored. After the win nothing more happens: no further success copies, no failure
// and no reload that would cut off the after-level panel.
#pragma once

#include "engine/core/component.h"

class ColPanda : public vx::Component {
  VX_COMPONENT(ColPanda)
 public:
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  float sec = 0;
  vx::ObjRef _game;
  bool won = false;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
    f("_game", _game);
  }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  void update() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

  void Inv();
};
