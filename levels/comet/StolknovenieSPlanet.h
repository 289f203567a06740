// A planet on the comet's way. The comet (a collider tagged "Cumeta") crashing into it is a
// wrong try: the failure marker appears at the planet's first child and the level restarts
// half a second later. Every planet also watches the three goal flags and signals the success
// the first frame all three rings hold a star. The flags live across reloads; each planet clears
// them when its level opens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class StolknovenieSPlanet : public vx::Component {
  VX_COMPONENT(StolknovenieSPlanet)
 public:
  vx::ObjRef _prefabFalse, _prefabTrue;
  bool t = false;

  static vx::Static<bool> k1, k2, k3;  // goal areas one, two and three each hold a star

  void fields(vx::FieldVisitor& f) override {
    f("_prefabFalse", _prefabFalse);
    f("_prefabTrue", _prefabTrue);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void update() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

  // Reloads the game scene, which restarts the level.
  void Res();
};
