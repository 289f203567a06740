/*
 * A press only starts a purchase: Buy hands the product identifier to the purchase service and
 * returns. check rejects an identifier for which Store::hintsOf gives no hints.
 */
#include "rewards/PurchaseButton.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/device/purchases.h"
#include "rewards/Store.h"

VX_REGISTER_COMPONENT(PurchaseButton);

const vx::MethodList& PurchaseButton::methods() const {
  static const vx::MethodList m{vx::method("Buy", &PurchaseButton::Buy)};
  return m;
}

void PurchaseButton::check(vx::ComponentCheck& c) const {
  if (Store::hintsOf(productId) == 0)
    c.error("productId", "\"" + productId + "\" is no product the shop sells");
}

void PurchaseButton::Buy() {
  engine().purchases().purchase(productId);
}
