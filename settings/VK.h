// The one-time VK page button: pays 3 hints on the press, remembers ("VK" = 1) that it was used,
// removes itself and opens the game's VK page. A later load removes the button at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/refs.h"
#include "engine/core/statics.h"

class VK : public vx::Component {
  VX_COMPONENT(VK)
 public:
  static constexpr int kReward = 3;
  static const char* const URL_VK;
  static vx::Static<int> saveVK;

  vx::ObjRef button;

  void fields(vx::FieldVisitor& f) override { f("button", button); }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  void ClickButtonVK();

 private:
  void LoadingButtonVK();
};
