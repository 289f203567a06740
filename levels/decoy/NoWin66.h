// A decoy of the "one can fly" level. Every release of a press on it spawns a failure marker at
// the finger; a release away from where it started (its local position when first enabled)
// marks it moved for good, which spoils the level until a restart (see Manager66).
//
// The decoys are dragged with MovementObject, whose pivot jumps under the finger on the press:
// a tap anywhere but on the pivot itself moves the decoy, so in play any tap on a decoy spoils.
#pragma once

#include "engine/core/component.h"

class NoWin66 : public vx::Component {
  VX_COMPONENT(NoWin66)
 public:
  // Closer than this (squared, in local units) counts as not moved: 0.00001 apart.
  static constexpr float kMovedSq = 9.9999994e-11f;

  vx::ObjRef _prefabFalse;
  vx::Vec3 startPosition{};
  bool isMoved = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void onPointerUp() override;
};
