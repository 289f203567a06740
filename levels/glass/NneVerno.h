// The vase on the glass-breaking table. A tap on it fails at the finger. Ball "3" rolling into
// it fails at the origin and reloads the level half a second later.
//
// Once the glass is broken (the level is won, `winSteklo`) neither happens any more, and a
// reload still pending from just before the win is dropped: nothing cuts off the after-level
// panel.
#pragma once

#include "engine/core/component.h"
#include "levels/glass/WinSteklo.h"

class NneVerno : public vx::Component {
  VX_COMPONENT(NneVerno)
 public:
  vx::ObjRef _prefabFalse;
  vx::CompRef<WinSteklo> winSteklo;  // the level's glass, whose success ends the level

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  // Reloads the level (a delayed call after ball 3 came in), unless the level was won meanwhile.
  void Inv();

 private:
  bool won() const;
};
