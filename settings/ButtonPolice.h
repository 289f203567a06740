// The settings screen's privacy-policy button: opens the policy page (a build setting) in the
// browser.
#pragma once

#include "engine/core/component.h"

class ButtonPolice : public vx::Component {
  VX_COMPONENT(ButtonPolice)
 public:
  const vx::MethodList& methods() const override;
  void PrivacyPolicy();
};
