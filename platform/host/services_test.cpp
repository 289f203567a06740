// The service seam: the providers a backend hands the host are the ones the game reaches, and a
// missing one offers nothing.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/sharing.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_services.h"
#include "platform/host/game_host.h"
#include "platform/sdl/desktop_services.h"

namespace vx {
namespace {

// The calls go in through the engine's own accessors and are checked in the recorder's fields, so
// a provider lost or swapped on the way through the host leaves its record empty.
TEST(Services, TheHostHandsTheBackendsProvidersToTheGame) {
  HeadlessDevice device;
  HeadlessAudio audio;
  RecordingServices rec;
  GameHost host(device, audio, rec.services());
  Engine& e = host.engine();
  e.ads().loadBanner();
  e.purchases().purchase("pack");
  e.sharing().share("a.png", "image/png", "subject", "text");
  e.links().openUrl("https://example.org/");
  EXPECT_EQ(rec.ads.asked("banner"), 1);
  EXPECT_EQ(rec.purchases.asked, std::vector<std::string>{"pack"});
  // This stops the test on a wrong count, since the next check indexes the first share and would
  // read past an empty list.
  ASSERT_EQ(rec.sharing.shares.size(), 1u);
  EXPECT_EQ(rec.sharing.shares[0].subject, "subject");
  EXPECT_EQ(rec.links.urls, std::vector<std::string>{"https://example.org/"});
}

TEST(Services, WithoutProvidersNothingIsOfferedAndAPurchaseFailsAsUnavailable) {
  HeadlessDevice device;
  HeadlessAudio audio;
  GameHost host(device, audio);
  Engine& e = host.engine();
  EXPECT_FALSE(e.ads().rewardedVideoAvailable());
  EXPECT_FALSE(e.ads().interstitialReady());
  std::string failed;
  // Both handlers write to the same string, so a purchase that wrongly completes shows up as
  // "completed" in the comparison below instead of passing unnoticed.
  e.purchases().setHandlers([&](const std::string&, const std::string&) { failed = "completed"; },
                            [&](const std::string& id, PurchaseFailure why) {
                              failed = id + " " + purchaseFailureName(why);
                            });
  // The result is read right after this call with no frame run in between, so the failure has to
  // be reported before purchase returns.
  e.purchases().purchase("pack");
  EXPECT_EQ(failed, "pack Unavailable");
  // Each engine has its own: a handler set on one never reaches another's.
  Engine other;
  // Without this the text left by the first purchase would still be there, and the empty string
  // checked below could not show that the handler stayed silent.
  failed.clear();
  other.purchases().purchase("pack");
  EXPECT_EQ(failed, "");
  Log::clear();
  e.links().openUrl("https://example.org/");
  EXPECT_TRUE(Log::contains(LogLevel::Info, "https://example.org/"));
}

TEST(Services, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool web;
  } cases[] = {
      {"https://vk.com/vexlorn", true},      {"HTTP://example.org", true},
      {"http://example.org/a?b=c#d", true},  {"https://", false},
      {"https:///etc/passwd", false},        {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},        {"example.org", false},
      {"https://example.org/a b", false},    {"https://example.org/\n--flag", false},
      {"mailto:someone@example.org", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.web) << c.url;
  // The desktop's provider refuses the others before the system sees them.
  DesktopLinks links;
  for (const Case& c : cases) {
    // Web addresses are skipped here because the desktop provider would really hand them to the
    // system.
    if (c.web) continue;
    // Cleared for each row, or the warning from an earlier address would satisfy the check for
    // this one.
    Log::clear();
    links.openUrl(c.url);
    EXPECT_TRUE(Log::contains(LogLevel::Warning, "not a web address")) << c.url;
  }
}

TEST(Services, PurchaseFailuresGoByTheirTextNames) {
  for (PurchaseFailure f :
       {PurchaseFailure::Unavailable, PurchaseFailure::UserCancelled, PurchaseFailure::Declined,
        PurchaseFailure::UnknownProduct, PurchaseFailure::Pending, PurchaseFailure::Unknown}) {
    // In the row for Unknown this already equals the expected value, so there it is the returned
    // true that counts.
    PurchaseFailure back = PurchaseFailure::Unknown;
    ASSERT_TRUE(purchaseFailureFromName(purchaseFailureName(f), back));
    EXPECT_EQ(back, f);
  }
  PurchaseFailure none;
  // A name outside the table is reported through the return value, and only that is checked, as
  // the output starts unset.
  EXPECT_FALSE(purchaseFailureFromName("cancelled", none));
}

}  // namespace
}  // namespace vx
