// The blinking button that must not be pressed. A press lights it, spawns a failure marker at the
// finger and reloads the level 0.4 s later; ten seconds without a press spawn the success marker
// at the origin (and again every ten seconds after). Meanwhile it blinks: lit for the second half
// of every two seconds.
//
// Its clocks run only while the game view is shown, so time spent in the menu, the settings or
// the shop neither wins nor blinks. Once it has won, a press no longer fails or reloads: the
// after-level panel stays.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class ButtonRest : public vx::Component {
  VX_COMPONENT(ButtonRest)
 public:
  vx::Picture b1;  // at rest
  vx::Picture b2;  // lit or pressed
  vx::CompRef<vx::SpriteRenderer> spriteRenderer;
  vx::ObjRef _prefabFalse;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _game;  // the game view panel

  float sec = 0;   // seconds since the last press or success
  float sec1 = 0;  // seconds into the current blink
  bool won = false;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
  // Reloads the level (a delayed call after a press), unless the level was won meanwhile.
  void Inv();

 private:
  void show(const vx::Picture& p);
};
