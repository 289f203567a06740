// The wall switch that is too small to work. Each release after a press on it turns it on or
// off (its picture, and the lamp's when turning off); it lights the lamp and spawns the success
// marker at the pointer only while it is on and its object's own vertical scale is 2 or more, in
// whichever order the two happen. It reads the scale and never changes it. After the success
// the switch and the lamp stay as they are.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class WinTach : public vx::Component {
  VX_COMPONENT(WinTach)
 public:
  vx::ObjRef _prefabTrue;
  vx::CompRef<vx::SpriteRenderer> spriteRendererLamp;
  vx::CompRef<vx::SpriteRenderer> spriteRendererKey;
  vx::Picture _on, _off;
  vx::Picture _trueKey, _falseKey;
  bool isIncluded = false;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("spriteRendererLamp", spriteRendererLamp);
    f("spriteRendererKey", spriteRendererKey);
    f("_on", _on);
    f("_off", _off);
    f("_trueKey", _trueKey);
    f("_falseKey", _falseKey);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
  void update() override;

 private:
  bool bigEnough() const;
  void lightUp();
};
