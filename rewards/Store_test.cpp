// Purchases credited: each product's hints, the bundle's end of adverts and of the offer, an
// identifier the shop does not sell, and the log line of a failed purchase.
#include "rewards/Store.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/core/log.h"
#include "game/HelpTips.h"
#include "game/game_test_scene.h"
#include "game/keys.h"
#include "rewards/SpecialOffer.h"

namespace {

Store* addStore(game::test::Phone& phone) {
  auto store = std::make_shared<Store>();
  phone.e.createObject("Store")->addComponent(store);
  phone.frame();
  return store.get();
}

TEST(Store, EachProductAddsItsHintsAndIsFlushed) {
  struct Case {
    const char* id;
    int hints;
  } cases[] = {{"dremlo.vexlorn.5hint", 8},   {"dremlo.vexlorn.10hint", 13},
               {"dremlo.vexlorn.20hint", 23}, {"dremlo.vexlorn.40hint", 43},
               {"dremlo.vexlorn.30spec", 33}, {"dremlo.vexlorn.20HINT", 3},
               {"dremlo.vexlorn.20hint ", 3}, {"", 3}};
  for (const Case& c : cases) {
    game::test::Phone phone;
    addStore(phone)->OnPurcComplete(c.id);
    EXPECT_EQ(HelpTips::numberOfTips, c.hints) << c.id;
    phone.newProcess();
    EXPECT_EQ(phone.prefs->getInt(keys::Help, 3), c.hints) << c.id;
    const bool bundle = std::string(c.id) == Store::kBundle;
    EXPECT_EQ(phone.prefs->hasKey(keys::Reklama), bundle) << c.id;
  }
}

TEST(Store, TheBundleEndsAdvertsAndTheOfferAtOnce) {
  game::test::Phone phone;
  phone.prefs->setInt(keys::Help, 0);
  Store* store = addStore(phone);
  store->OnPurcComplete(Store::kBundle);
  EXPECT_EQ(HelpTips::numberOfTips, 30);
  EXPECT_EQ(GoogleMobileAdsDemoScript::Reklama, 0);
  EXPECT_EQ(SpecialOffer::actualOffer, 1);
  phone.newProcess();
  EXPECT_EQ(phone.prefs->getInt(keys::Help), 30);
  EXPECT_EQ(phone.prefs->getInt(keys::Reklama, 1), 0);
  EXPECT_EQ(phone.prefs->getInt(keys::Actualoch, 0), 1);
}

TEST(Store, AFailedPurchaseIsOneLogLineAndNothingElse) {
  game::test::Phone phone;
  Store* store = addStore(phone);
  vx::Log::clear();
  store->OnPurFail("dremlo.vexlorn.10hint", "UserCancelled");
  ASSERT_EQ(vx::Log::lines().size(), 1u);
  EXPECT_EQ(vx::Log::lines()[0].level, vx::LogLevel::Info);
  EXPECT_EQ(vx::Log::lines()[0].text,
            "Purchase of product dremlo.vexlorn.10hint failed because UserCancelled");
  EXPECT_EQ(HelpTips::numberOfTips, 3);
  EXPECT_FALSE(phone.prefs->hasKey(keys::Help));
}

}  // namespace
