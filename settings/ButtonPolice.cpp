/*
 * Offers PrivacyPolicy by name through the method list and passes the policy address to the
 * engine's link service when called.
 */
#include "settings/ButtonPolice.h"

#include "engine/core/engine.h"
#include "engine/device/sharing.h"
#include "settings/links.h"

VX_REGISTER_COMPONENT(ButtonPolice);

const vx::MethodList& ButtonPolice::methods() const {
  static const vx::MethodList m{vx::method("PrivacyPolicy", &ButtonPolice::PrivacyPolicy)};
  return m;
}

void ButtonPolice::PrivacyPolicy() {
  engine().links().openUrl(links::kPrivacyPolicy);
}
