// The glass pane of the glass-breaking table. Struck by a body tagged "7" it shows the broken
// picture and stands upright again; the first strike plays the breaking sound and spawns the
// success marker at the origin. The striking ball then stops for good: its tilt behaviour, its
// body and its collider are removed, in that order, so the tilt never pushes a removed body.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class WinSteklo : public vx::Component {
  VX_COMPONENT(WinSteklo)
 public:
  vx::CompRef<vx::SpriteRenderer> glass;
  vx::ObjRef glassTranform;  // the pane whose turn is reset
  vx::Picture crashGlass;
  vx::ObjRef _prefabTrue;
  vx::CompRef<vx::AudioSource> audioSource;
  bool t = false;  // the success was spawned (the level is won)

  void fields(vx::FieldVisitor& f) override;
  void check(vx::ComponentCheck& c) const override;
  void onCollisionEnter2D(const vx::Collision2D& collision) override;
};
