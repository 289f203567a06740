#include "rewards/Store.h"

#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/ads.h"
#include "engine/prefs/prefs.h"
#include "game/HelpTips.h"
#include "game/keys.h"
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

void Store::OnPurcComplete(const std::string& productId) {
  vx::Prefs& prefs = engine().prefs();
  if (const int hints = hintsOf(productId); hints > 0) HelpTips::add(prefs, hints);
  if (productId == kBundle) {
    GoogleMobileAdsDemoScript::Reklama = 0;
    prefs.setInt(keys::Reklama, 0);
    SpecialOffer::endOffer(prefs);
    // Paid for no adverts: the banner goes now, not only from the next start.
    engine().ads().removeBanner();
  }
  prefs.flush();
}

void Store::OnPurFail(const std::string& productId, const std::string& reasonName) {
  vx::Log::info("Purchase of product " + productId + " failed because " + reasonName);
}
