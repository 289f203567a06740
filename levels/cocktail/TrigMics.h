// The blender's opening. A berry ("Red" or "Blue") that falls in is used up and colours the
// juice: the first shows as red or blue juice (`Sok1`), a second of the other colour makes the
// mixed juice (`Sok2` shows `s5`), a second of the same colour spoils it: a failure at the finger
// and the level restarts half a second later. Once mixed, berries pass through untouched.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class TrigMics : public vx::Component {
  VX_COMPONENT(TrigMics)
 public:
  vx::CompRef<vx::SpriteRenderer> Sok1;  // the first juice
  vx::CompRef<vx::SpriteRenderer> Sok2;  // the result
  vx::Picture s1, s2, s3, s4, s5;        // red, blue, spoiled red, spoiled blue, mixed
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  // Reloads the level (a delayed call after a spoiled juice).
  void Inv();

 private:
  void spoil(vx::SpriteRenderer& result, const vx::Picture& spoiled);
};
