// The piggy bank. Dragged up into the high area ("Finish") and let fall onto the floor
// ("Respawn"), it bursts: its picture becomes `Boom`, the coin groups `m1`..`m3` appear and it
// can no longer be dragged or hit. Seven coins tapped away (ActiveselfFalse) win the level once.
// A fall before it has been up high breaks nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/render/sprite_renderer.h"

class WinSvin : public vx::Component {
  VX_COMPONENT(WinSvin)
 public:
  vx::Picture Boom;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  bool t = false;
  static vx::Static<int> win;  // coins tapped away
  static vx::Static<bool> h;   // it has been up in the "Finish" area
  vx::ObjRef _prefabTrue;
  vx::ObjRef m1, m2, m3;

  void fields(vx::FieldVisitor& f) override {
    f("Boom", Boom);
    f("_spriteRenderer", _spriteRenderer);
    f("_prefabTrue", _prefabTrue);
    f("m1", m1);
    f("m2", m2);
    f("m3", m3);
  }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void update() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onCollisionEnter2D(const vx::Collision2D& collision) override;
};
