// The dinosaur in the dark room. Inside the lantern's light (a collider tagged "lentern") it
// stands still to be looked at: its drag is switched off, and a tap on it solves the level. A
// press in the dark is a wrong try. The success flag lives across reloads, so the dinosaur
// clears it when its level opens.
//
// The drag switched off while the dinosaur is held misses the release; MovementObject forgets a
// hold when it is switched on again, so the dinosaur does not follow an unpressed pointer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class WinEags : public vx::Component {
  VX_COMPONENT(WinEags)
 public:
  vx::ObjRef _prefabTrue, _prefabFalse;
  bool dinozavr = false;  // inside the lantern's light

  static vx::Static<bool> t;  // the success has been signalled

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
  void onPointerDown() override;

 private:
  void setDrag(bool on);
};
