// The comet: it flies on toward its second child (a point ahead of its nose) at `speed`, so it
// always flies nose first; while the pointer is held on it, it turns its nose to the pointer.
//
// Nothing else keeps it in the play area, and a comet that has flown off can never be held
// again: leaving the area before the level is won counts as a crash, as on a planet. The failure
// marker appears where it left (`_prefabFalse`) and the level restarts half a second later.
#pragma once

#include "engine/core/component.h"

class MoveRotateComet : public vx::Component {
  VX_COMPONENT(MoveRotateComet)
 public:
  bool Key = false;  // the pointer is held on the comet
  float speed = 10;  // world units per second
  vx::ObjRef _prefabFalse;

  // The play area of every level (world units): beyond it the comet is lost.
  static constexpr float kAreaHalfWidth = 37, kAreaBottom = -60, kAreaTop = 55;

  void fields(vx::FieldVisitor& f) override {
    f("speed", speed);
    f("_prefabFalse", _prefabFalse);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;

  void Res();

 private:
  void flyOn();
  void faceThePointer();
  void lose();
  bool lost_ = false;
  bool solved_ = false;  // the three rings held their stars: the level is won
};
