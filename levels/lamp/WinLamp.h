// The bulb held to unscrew it. A press on the bulb, and also the pointer entering it, starts a
// wait of `TimeLamp` seconds (scaled time); at its end, unless the level is already won, the
// bulb shows `OffLamp`, the camera's background turns dusky and the success marker is spawned at
// the pointer. A finger that goes down on the bulb both enters and presses it: two waits, one
// success.
//
// Letting go (release) or sliding off (leave) stops every wait. An early lift of a finger
// brings both a release and a leave; only the first of them finds a hold running and spawns
// the failure marker at the pointer, so one early lift is one wrong try. After the win nothing
// fails.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

class WinLamp : public vx::Component {
  VX_COMPONENT(WinLamp)
 public:
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  vx::Picture OffLamp;
  vx::Picture OnLamp;  // the lit bulb, as the scene shows it; no script reads it
  float TimeLamp = 1.5f;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  vx::CompRef<vx::Camera> _camera;
  bool t = false;

  // The room once the bulb is out: 186, 182, 172.
  static constexpr vx::Color kDusk{0.7294118f, 0.7137255f, 0.6745098f, 1};

  void fields(vx::FieldVisitor& f) override {
    f("_spriteRenderer", _spriteRenderer);
    f("OffLamp", OffLamp);
    f("OnLamp", OnLamp);
    f("TimeLamp", TimeLamp);
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
    f("_camera", _camera);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void onPointerEnter() override;
  void onPointerUp() override;
  void onPointerExit() override;

 private:
  void startHold();
  void endHold();
  vx::Routine hold();
  bool holding_ = false;  // a wait began and no release or leave has ended it yet
};
