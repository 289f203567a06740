// The window's and the page's purchase service: the player's answer, the purchases that wait for
// the game's acknowledgement across runs, and a waiting-file that cannot be read.
#include "platform/host/local_purchases.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace vx {
namespace {

// Gives each test a store folder of its own and records what the handlers report, so a test can
// compare whole lists. The lists belong to the fixture, not to a service object, so they outlive
// the objects that stand for separate runs.
class LocalPurchasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and the test name keeps tests within one
    // process apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("vexlorn-local-purchases-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    Log::setEcho(false);
  }
  void TearDown() override {
    Log::setEcho(true);
    std::filesystem::remove_all(dir_);
  }
  std::string file() const { return LocalPurchases::fileBeside((dir_ / "prefs.json").string()); }
  void listen(LocalPurchases& p) {
    p.setHandlers(
        [this](const std::string& id, const std::string& token) {
          completed.push_back(id);
          tokens.push_back(token);
        },
        [this](const std::string& id, PurchaseFailure r) {
          // Product and reason are joined in one string, such as "pack5 Pending", so one
          // comparison checks both.
          failed.push_back(id + " " + purchaseFailureName(r));
        });
  }

  std::filesystem::path dir_;
  std::vector<std::string> completed, tokens, failed;
};

TEST_F(LocalPurchasesTest, ThePlayerConfirmsOrCancels) {
  LocalPurchases p;
  p.open(file());
  listen(p);
  p.purchase("pack20");
  EXPECT_EQ(p.awaitingConfirmation(), "pack20");
  EXPECT_TRUE(completed.empty());
  p.purchase("pack5");  // one question at a time
  // The refusal names the second product, while the question about "pack20" stays open and is
  // answered below.
  EXPECT_EQ(failed, std::vector<std::string>{"pack5 Pending"});
  p.confirm(true);
  EXPECT_EQ(p.awaitingConfirmation(), "");
  EXPECT_EQ(completed, std::vector<std::string>{"pack20"});
  p.purchase("bundle");
  p.confirm(false);
  // The earlier "pack5 Pending" is still in the list, so only the newest entry is checked.
  EXPECT_EQ(failed.back(), "bundle UserCancelled");
  EXPECT_EQ(completed.size(), 1u);
  p.confirm(true);  // no question open: nothing
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(LocalPurchasesTest, APurchaseNotAcknowledgedIsReportedAgainInTheNextRun) {
  {
    LocalPurchases p;
    p.open(file());
    listen(p);
    p.purchase("pack10");
    p.confirm(true);
    p.purchase("pack40");
    p.confirm(true);
    // An assertion that stops the test, because the next lines index both tokens.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0], tokens[1]);
    p.acknowledge(tokens[1]);
    // The process ends before the first is acknowledged.
  }
  // Copied out because the list is emptied before the second run reports into it.
  const std::string first = tokens[0];
  completed.clear();
  tokens.clear();
  LocalPurchases next;
  next.open(file());
  listen(next);
  EXPECT_EQ(completed, std::vector<std::string>{"pack10"});
  EXPECT_EQ(tokens, std::vector<std::string>{first});
  next.acknowledge(first);
  LocalPurchases third;
  third.open(file());
  // Acknowledging the last purchase wrote an empty list, so a third run finds nothing to report.
  EXPECT_TRUE(third.waiting().empty());
}

TEST_F(LocalPurchasesTest, AWaitingFileThatCannotBeReadStartsEmptyWithAWarning) {
  {
    std::ofstream out(file());
    out << "{ not json";
  }
  // With the log emptied here, a line found afterwards comes from opening the damaged file.
  Log::clear();
  LocalPurchases p;
  p.open(file());
  EXPECT_TRUE(p.waiting().empty());
  EXPECT_FALSE(Log::lines().empty());
  {
    Prefs written(file());
    // The first line has a token and a product; the second has no space, so it is dropped without
    // losing the first.
    written.setString("waiting", "good pack5\nbroken\n");
    ASSERT_TRUE(written.flush());
  }
  LocalPurchases q;
  q.open(file());
  EXPECT_EQ(q.waiting().size(), 1u);
  EXPECT_EQ(q.waiting().at("good"), "pack5");
}

}  // namespace
}  // namespace vx
