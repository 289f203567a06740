// The cocktail glass. The blender ("Miks") held over it pours when its juice is the mixed one:
// the juice leaves the blender, the filled glass shows and the pouring sound plays, once; any
// other juice (or none) is a failure at the finger, reported once, and the level restarts half
// a second later. Mint ("Myata") put in after the pour is taken into the glass; mint that comes
// before waits where it is. With juice and mint in, the success marker comes at the finger.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class TrigStakan : public vx::Component {
  VX_COMPONENT(TrigStakan)
 public:
  vx::ObjRef littleMind;  // the mint in the glass
  vx::ObjRef glass;       // the filled glass
  vx::Picture magenta;    // the mixed juice
  vx::CompRef<vx::AudioSource> _audioSource;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;  // the blender's result juice
  int w1 = 0;                                       // 1 once the mint is in
  int w2 = 0;                                       // 1 once the juice is poured
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  bool t = false;  // a wrong pour was reported

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void onTriggerStay2D(vx::Collider2D& other) override;
  void update() override;
  // Reloads the level (a delayed call after a wrong pour).
  void Inv();

 private:
  void pour(vx::SpriteRenderer& juice);
};
