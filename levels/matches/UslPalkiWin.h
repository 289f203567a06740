// The matches figure. Each tap takes a match away (Uberanie) while `pop`, the matches still to
// take, is above 0; once the fifth is gone the figure is judged: if every match of one of the
// accepted sets is gone, the level is won, otherwise it fails and restarts half a second later.
// Either way five more may be taken at once (after a win the player may play another round).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/statics.h"

class UslPalkiWin : public vx::Component {
  VX_COMPONENT(UslPalkiWin)
 public:
  static vx::Static<int> pop;

  std::vector<vx::ObjRef> stick;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override {
    f("stick", stick);
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  void start() override;
  void update() override;

  void Win();
  void NoWin();
  void Inv();

  // Some accepted set has all its matches gone (switched off or removed).
  bool anAcceptedSetIsGone() const;

  static constexpr int kSticks = 18;
};
