// A shop button that buys one product: a press asks the purchase service for it. What was
// bought is credited by Store when the service reports the purchase.
#pragma once

#include <string>

#include "engine/core/component.h"

class PurchaseButton : public vx::Component {
  VX_COMPONENT(PurchaseButton)
 public:
  std::string productId;

  void fields(vx::FieldVisitor& f) override { f("productId", productId); }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  // Bound to the button's click.
  void Buy();
};
