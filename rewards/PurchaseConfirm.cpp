/*
 * Polls the purchase service from update and mirrors its state on a panel: a product identifier
 * awaiting confirmation brings up the question for it, and an empty one hides the panel. Buy and
 * Cancel only pass the answer on; a later update closes the panel once the service stops waiting.
 * No copy of the waiting product is kept here.
 */
#include "rewards/PurchaseConfirm.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/device/purchases.h"
#include "game/start_checks.h"
#include "localization/LocalizationManager.h"
#include "rewards/Store.h"

VX_REGISTER_COMPONENT(PurchaseConfirm);

namespace {

// The shop's price label of each product (the interface text table's shop entries).
int priceEntry(const std::string& productId) {
  // The position in this list is the entry number given to LocalizationManager::shopTextFor, so
  // the order must follow that table: the 20-hint product gives 2 and the bundle 4.
  static constexpr const char* order[] = {"dremlo.vexlorn.5hint", "dremlo.vexlorn.10hint",
                                          "dremlo.vexlorn.20hint", "dremlo.vexlorn.40hint",
                                          Store::kBundle};
  for (int i = 0; i < 5; ++i)
    if (productId == order[i]) return i;
  return -1;
}

}  // namespace

const vx::MethodList& PurchaseConfirm::methods() const {
  static const vx::MethodList m{vx::method("Buy", &PurchaseConfirm::Buy),
                                vx::method("Cancel", &PurchaseConfirm::Cancel)};
  return m;
}

void PurchaseConfirm::check(vx::ComponentCheck& c) const {
  if (!_panel.raw()) c.error("_panel", "is not set");
  if (!textQuestion.rawBase()) c.error("textQuestion", "is not set");
  if (!textBuy.rawBase()) c.error("textBuy", "is not set");
  if (!textCancel.rawBase()) c.error("textCancel", "is not set");
  game::requireStartsWithScene(c, *this);
}

std::string PurchaseConfirm::question(const std::string& productId, int language) {
  const int entry = priceEntry(productId);
  // An unknown identifier stops here, before -1 could be used as an entry number.
  if (entry < 0) return {};
  const std::string price = LocalizationManager::shopTextFor(entry, language);
  const std::string hints = std::to_string(Store::hintsOf(productId));
  const bool bundle = productId == Store::kBundle;
  if (language == 0)
    // 5, 10, 20, 30 and 40 all take the genitive plural.
    return "Купить " + hints + " подсказок" + (bundle ? " и отключить рекламу" : "") + " за " +
           price + "?";
  return "Buy " + hints + " hints" + (bundle ? " and no ads" : "") + " for " + price + "?";
}

void PurchaseConfirm::update() {
  vx::GameObject* panel = _panel.get();
  if (!panel) return;
  const std::string waiting = engine().purchases().awaitingConfirmation();
  if (waiting.empty()) {
    if (panel->activeSelf()) panel->setActive(false);
    return;
  }
  // The texts are written before the panel is activated, so it does not open on an earlier
  // product's question. Writing them on each update also lets an open panel follow a language
  // change.
  const int language = LocalizationManager::localization;
  if (vx::Text* t = textQuestion.get()) t->text = question(waiting, language);
  if (vx::Text* t = textBuy.get()) t->text = language == 0 ? "Купить" : "Buy";
  if (vx::Text* t = textCancel.get()) t->text = language == 0 ? "Отмена" : "Cancel";
  if (!panel->activeSelf()) panel->setActive(true);
}

void PurchaseConfirm::Buy() {
  engine().purchases().confirm(true);
}

void PurchaseConfirm::Cancel() {
  engine().purchases().confirm(false);
}
