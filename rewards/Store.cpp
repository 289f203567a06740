#include "rewards/Store.h"

#include <memory>
#include <vector>

#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/split.h"
#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/prefs/prefs.h"
#include "game/HelpTips.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "rewards/SpecialOffer.h"

VX_REGISTER_COMPONENT(Store);

const vx::MethodList& Store::methods() const {
  static const vx::MethodList m{vx::method("OnPurcComplete", &Store::OnPurcComplete)};
  return m;
}

int Store::hintsOf(const std::string& productId) {
  static constexpr struct {
    const char* id;
    int hints;
  } products[] = {
      {kBundle, 30},
      {"dremlo.vexlorn.5hint", 5},
      {"dremlo.vexlorn.10hint", 10},
      {"dremlo.vexlorn.20hint", 20},
      {"dremlo.vexlorn.40hint", 40},
  };
  for (const auto& p : products)
    if (productId == p.id) return p.hints;
  return 0;
}

void Store::check(vx::ComponentCheck& c) const {
  game::requireStartsWithScene(c, *this);
}

void Store::start() {
  // The reports reach the store of the scene that is running: a store removed with its scene
  // lets go of them (the service reports an unacknowledged purchase again to the next one).
  std::weak_ptr<vx::Component> self = shared_from_this();
  engine().purchases().setHandlers(
      [self](const std::string& productId, const std::string& token) {
        if (auto s = self.lock()) static_cast<Store&>(*s).completed(productId, token);
      },
      [self](const std::string& productId, vx::PurchaseFailure reason) {
        if (auto s = self.lock())
          static_cast<Store&>(*s).OnPurFail(productId, vx::purchaseFailureName(reason));
      });
}

void Store::credit(const std::string& productId) {
  vx::Prefs& prefs = engine().prefs();
  if (const int hints = hintsOf(productId); hints > 0) HelpTips::add(prefs, hints);
  if (productId == kBundle) {
    GoogleMobileAdsDemoScript::Reklama = 0;
    prefs.setInt(keys::Reklama, 0);
    SpecialOffer::endOffer(prefs);
    // Paid for no adverts: the banner goes now, not only from the next start.
    engine().ads().removeBanner();
  }
}

void Store::OnPurcComplete(const std::string& productId) {
  credit(productId);
  engine().prefs().flush();
}

void Store::completed(const std::string& productId, const std::string& token) {
  vx::Prefs& prefs = engine().prefs();
  std::vector<std::string> credited;
  const std::string stored = prefs.getString(keys::Purchases, "");
  for (std::string_view line : vx::splitParts(stored, '\n'))
    if (!line.empty()) credited.emplace_back(line);
  bool seen = false;
  for (const std::string& t : credited) seen = seen || t == token;
  if (seen) {
    vx::Log::info("Purchase " + token + " of " + productId + " was credited before");
  } else {
    credit(productId);
    credited.push_back(token);
    if (credited.size() > kRemembered)
      credited.erase(credited.begin(),
                     credited.begin() + static_cast<long>(credited.size() - kRemembered));
    std::string list;
    for (const std::string& t : credited) list += t + "\n";
    prefs.setString(keys::Purchases, list);
  }
  // Acknowledged only once the credit is on the disk; a failed write leaves the purchase to be
  // reported again, and the token in memory keeps this process from crediting it twice.
  if (prefs.flush()) engine().purchases().acknowledge(token);
}

void Store::OnPurFail(const std::string& productId, const std::string& reasonName) {
  vx::Log::info("Purchase of product " + productId + " failed because " + reasonName);
}
