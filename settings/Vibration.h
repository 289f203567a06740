// The vibration switch of the settings. The process-wide switch is read by the failure marker
// before it vibrates; the button's picture shows the state, and "SaveVibr" keeps it (any
// non-zero value reads as on). The stored state is restored when the component starts, so it
// sits on an object that starts with the scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/ui/image.h"

class Vibration : public vx::Component {
  VX_COMPONENT(Vibration)
 public:
  static vx::Static<bool> vibration;

  vx::Picture _off;
  vx::Picture _on;
  vx::CompRef<vx::Image> imageVibration;
  bool isSwitching = false;  // vibration is off: the next press turns it on
  int gradle = 0;            // as last loaded or set: non-zero on

  void fields(vx::FieldVisitor& f) override {
    f("_off", _off);
    f("_on", _on);
    f("imageVibration", imageVibration);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  void ButtonSwitchVibration();

 private:
  void LoadingVibration();
  void show(const vx::Picture& p);
};
