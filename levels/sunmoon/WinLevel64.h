// The marked spot in the sky of the night city. When the moon ("moon") enters it, the dial stops
// following the finger, the city shows its night picture and the night sky comes on, every time
// the moon enters; the first time also spawns the success marker at the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "levels/shared/RotateSunAndMoon.h"

class WinLevel64 : public vx::Component {
  VX_COMPONENT(WinLevel64)
 public:
  vx::ObjRef _night;
  vx::CompRef<vx::SpriteRenderer> spriteRenderer;  // the city's
  vx::Picture _nightSity;
  vx::Picture _daySity;  // the city by day, as the scene shows it at the start
  vx::ObjRef _prefabTrue;
  vx::CompRef<RotateSunAndMoon> rotateObject;  // the dial's
  bool firstClick = false;                     // the success was spawned

  void fields(vx::FieldVisitor& f) override;
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
