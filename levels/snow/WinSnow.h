// The glass that the melted snowflakes fill. Each drop that falls in raises `waterLine` and
// shows the glass with one, two, then three drops of water. Once it holds three, a press on the
// glass released (anywhere) spawns the success marker at the pointer, once per load.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class WinSnow : public vx::Component {
  VX_COMPONENT(WinSnow)
 public:
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  vx::Picture GlassWater1;
  vx::Picture GlassWater2;
  vx::Picture GlassWater3;
  vx::ObjRef _prefabTrue;
  int waterLine = 0;  // drops received
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_spriteRenderer", _spriteRenderer);
    f("GlassWater1", GlassWater1);
    f("GlassWater2", GlassWater2);
    f("GlassWater3", GlassWater3);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;

  // A drop fell into the glass.
  void SkinChangedGlass();
};
