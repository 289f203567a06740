// Purchases credited: each product's hints, the bundle's end of adverts and of the offer, an
// identifier the shop does not sell, and the log line of a failed purchase.
#include "rewards/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/core/log.h"
#include "engine/device/purchases.h"
#include "game/HelpTips.h"
#include "game/game_test_scene.h"
#include "game/keys.h"
#include "rewards/SpecialOffer.h"

namespace {

// Puts a Store into the phone's scene and runs one frame so that it starts and registers its
// purchase handlers; a test with its own service must therefore install it first. The scene object
// keeps the component alive once the local shared pointer is gone, so the returned pointer lasts
// no longer than that object.
Store* addStore(game::test::Phone& phone) {
  auto store = std::make_shared<Store>();
  phone.e.createObject("Store")->addComponent(store);
  phone.frame();
  return store.get();
}

TEST(Store, EachProductAddsItsHintsAndIsFlushed) {
  // Expected totals include the 3 hints a fresh phone begins with: 8 is 3 + 5 and 33 is 3 + 30.
  // Identifiers that differ in case or by a trailing space match no product and leave the 3
  // untouched.
  struct Case {
    const char* id;
    int hints;
  } cases[] = {{"dremlo.vexlorn.5hint", 8},   {"dremlo.vexlorn.10hint", 13},
               {"dremlo.vexlorn.20hint", 23}, {"dremlo.vexlorn.40hint", 43},
               {"dremlo.vexlorn.30spec", 33}, {"dremlo.vexlorn.20HINT", 3},
               {"dremlo.vexlorn.20hint ", 3}, {"", 3}};
  for (const Case& c : cases) {
    // A new phone for each case, because the expected totals count from 3 and would otherwise add
    // up.
    game::test::Phone phone;
    addStore(phone)->OnPurcComplete(c.id);
    EXPECT_EQ(HelpTips::numberOfTips, c.hints) << c.id;
    // Only what was flushed outlives the process, so reading after this proves the credit was
    // saved and not just held in memory.
    phone.newProcess();
    EXPECT_EQ(phone.prefs->getInt(keys::Help, 3), c.hints) << c.id;
    const bool bundle = std::string(c.id) == Store::kBundle;
    EXPECT_EQ(phone.prefs->hasKey(keys::Reklama), bundle) << c.id;
  }
}

TEST(Store, TheBundleEndsAdvertsAndTheOfferAtOnce) {
  game::test::Phone phone;
  // Starting from zero makes the bundle's own 30 hints the whole total.
  phone.prefs->setInt(keys::Help, 0);
  Store* store = addStore(phone);
  store->OnPurcComplete(Store::kBundle);
  EXPECT_EQ(HelpTips::numberOfTips, 30);
  EXPECT_EQ(GoogleMobileAdsDemoScript::Reklama, 0);
  EXPECT_EQ(SpecialOffer::actualOffer, 1);
  phone.newProcess();
  EXPECT_EQ(phone.prefs->getInt(keys::Help), 30);
  // The fallbacks here and on the next check are the opposite of the expected values, so a key
  // that was never written fails the test.
  EXPECT_EQ(phone.prefs->getInt(keys::Reklama, 1), 0);
  EXPECT_EQ(phone.prefs->getInt(keys::Actualoch, 0), 1);
}

TEST(Store, AFailedPurchaseIsOneLogLineAndNothingElse) {
  game::test::Phone phone;
  Store* store = addStore(phone);
  // Cleared after the store has started, so the count of one covers the failed purchase alone.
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

namespace {

// A purchase service that reports what the test says and remembers acknowledgements; like a
// phone's store, it reports unacknowledged purchases again to new handlers.
class FakeStoreService : public vx::PurchaseService {
 public:
  void purchase(const std::string&) override {}
  void setHandlers(Completed c, Failed f) override {
    completed = std::move(c);
    failed = std::move(f);
    // Walks a copy, because the handler may call acknowledge() at once, which erases from the
    // waiting map and would invalidate an iterator into it.
    for (const auto& [token, product] : std::map<std::string, std::string>(waiting))
      if (completed) completed(product, token);
  }
  void acknowledge(const std::string& token) override {
    if (dropAcknowledgements) return;  // the process dies before the service hears it
    waiting.erase(token);
    acknowledgements.push_back(token);
  }
  void report(const std::string& product, const std::string& token) {
    // Recorded before the handler runs: the acknowledgement arrives inside that call and has to
    // find the token to erase it.
    waiting[token] = product;
    completed(product, token);
  }
  Completed completed;
  Failed failed;
  std::map<std::string, std::string> waiting;
  std::vector<std::string> acknowledgements;
  bool dropAcknowledgements = false;
};

TEST(Store, APurchaseIsCreditedOnceAndAcknowledgedOnlyOnceSaved) {
  game::test::Phone phone;
  FakeStoreService service;
  // Set before the store is added, since the store takes its handlers to the service when it
  // starts.
  phone.e.setPurchases(&service);
  addStore(phone);
  service.report("dremlo.vexlorn.10hint", "t1");
  EXPECT_EQ(HelpTips::numberOfTips, 13);
  EXPECT_EQ(service.acknowledgements, std::vector<std::string>{"t1"});

  // Killed between the credit and the acknowledgement: the next process hears it again and
  // credits nothing, but acknowledges it.
  service.dropAcknowledgements = true;
  service.report("dremlo.vexlorn.20hint", "t2");
  EXPECT_EQ(HelpTips::numberOfTips, 33);
  phone.newProcess();
  service.dropAcknowledgements = false;
  // The new store's registration makes the service report t2 again. The remembered token keeps the
  // total at 33 (3 + 10 + 20), and this time the acknowledgement goes through.
  addStore(phone);
  EXPECT_EQ(phone.prefs->getInt(keys::Help), 33);
  EXPECT_EQ(service.acknowledgements, (std::vector<std::string>{"t1", "t2"}));
  EXPECT_TRUE(service.waiting.empty());
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Info, "credited before"));

  // Killed before the credit reached the disk: the next process credits it.
  service.waiting["t3"] = "dremlo.vexlorn.5hint";
  // t3 was put straight into the waiting map, so the old process never heard of it; the next store
  // credits it on registration, 33 + 5 = 38.
  phone.newProcess();
  addStore(phone);
  EXPECT_EQ(phone.prefs->getInt(keys::Help), 38);
  // The service is destroyed before the phone, being declared after it, so the engine must let go
  // of the pointer first.
  phone.e.setPurchases(nullptr);
}

TEST(Store, OnlyTheLastPurchasesAreRemembered) {
  game::test::Phone phone;
  FakeStoreService service;
  phone.e.setPurchases(&service);
  addStore(phone);
  // Reports 37 purchases, t0 to t36; with room for 32, the oldest five drop out and t5 to t36
  // stay.
  for (size_t i = 0; i < Store::kRemembered + 5; ++i) {
    std::string token = "t";
    token += std::to_string(i);
    service.report("dremlo.vexlorn.5hint", token);
  }
  const std::string list = phone.prefs->getString(keys::Purchases);
  // Each remembered token ends in a newline, so counting newlines counts tokens.
  EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), '\n')), Store::kRemembered);
  EXPECT_EQ(list.find("t0\n"), std::string::npos);
  EXPECT_NE(list.find("t36\n"), std::string::npos);
  phone.e.setPurchases(nullptr);
}

}  // namespace
