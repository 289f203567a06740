// The stool's manager: the process-wide count of sockets that hold their leg, `compound`, is
// cleared when the manager first starts; at every physics step, when it is exactly 4 and the
// level is not yet won, the success marker is spawned at the origin.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class WinStul : public vx::Component {
  VX_COMPONENT(WinStul)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;
  static vx::Static<int> compound;  // sockets holding their part now

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void fixedUpdate() override;
};
