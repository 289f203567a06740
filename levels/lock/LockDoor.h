// The padlock with two keyholes. It opens only with the keys tagged "MK1" and "MK2" inside at
// the same time: a coloured key arriving while the other is not in buzzes a wrong try (the
// failure marker at the pointer), the second arriving while the first is still in opens the lock
// (its picture becomes `_unlock`, the success marker at the pointer). The "GoldKey" is always
// wrong. Once open, no key signals anything.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class LockDoor : public vx::Component {
  VX_COMPONENT(LockDoor)
 public:
  vx::Picture _unlock;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  bool key1 = false;  // "MK1" is inside
  bool key2 = false;  // "MK2" is inside
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_unlock", _unlock);
    f("_spriteRenderer", _spriteRenderer);
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
};
