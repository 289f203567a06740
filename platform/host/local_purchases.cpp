/*
 * Keeps one open question and a map of completed but unacknowledged purchases, token to product. A
 * purchase only records the product; the player's answer then either reports a failure or creates
 * a token, stores the pair and reports completion. Every change to the map rewrites the whole list
 * as text under one key, and opening the file rebuilds the map from that text. Open the file
 * before setting handlers, because setting them is what reports the purchases left from an earlier
 * run.
 */
#include "platform/host/local_purchases.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/core/split.h"

namespace vx {

namespace {
constexpr const char* kWaitingKey = "waiting";  // one "token product" a line
}

std::string LocalPurchases::fileBeside(const std::string& prefsPath) {
  return (std::filesystem::path(prefsPath).parent_path() / "purchases.json").string();
}

void LocalPurchases::open(const std::string& file) {
  file_ = std::make_unique<Prefs>(file);
  file_->load();
  waiting_.clear();
  const std::string text = file_->getString(kWaitingKey, "");
  for (std::string_view line : splitParts(text, '\n')) {
    const size_t space = line.find(' ');
    // Both halves must be non-empty: "good pack5" splits at 4, while "broken", " pack5" and "good
    // " are refused. Bad lines are skipped, so the readable ones still load.
    if (space == std::string_view::npos || space == 0 || space + 1 == line.size()) {
      if (!line.empty())
        Log::warning("purchases: a waiting purchase cannot be read: " + std::string(line));
      continue;
    }
    waiting_[std::string(line.substr(0, space))] = std::string(line.substr(space + 1));
  }
}

void LocalPurchases::save() {
  if (!file_) return;
  std::string text;
  for (const auto& [token, product] : waiting_) text += token + " " + product + "\n";
  file_->setString(kWaitingKey, text);
  // The hook depends on a successful flush, so it does not run after a failed write.
  if (file_->flush() && afterSave_) afterSave_();
}

std::string LocalPurchases::newToken() {
  // Unique across runs: the time and a random number, and a counter within the run.
  static std::mt19937_64 random{std::random_device{}()};
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // "local-<ms>-<random, hex>-<counter, hex>", as tokens were always written.
  auto hex = [](unsigned long long n) {
    // Sixteen hex digits hold any 64-bit value, and to_chars adds no terminator; 255 becomes "ff".
    char digits[16];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, n, 16).ptr);
  };
  return "local-" +
         std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" +
         hex(random()) + "-" + hex(++counter_);
}

void LocalPurchases::purchase(const std::string& productId) {
  if (!asking_.empty()) {
    if (failed_) failed_(productId, PurchaseFailure::Pending);
    return;
  }
  asking_ = productId;
}

void LocalPurchases::confirm(bool buy) {
  if (asking_.empty()) return;
  const std::string product = asking_;
  // Cleared before any handler runs, so a handler can start the next purchase.
  asking_.clear();
  if (!buy) {
    if (failed_) failed_(product, PurchaseFailure::UserCancelled);
    return;
  }
  const std::string token = newToken();
  waiting_[token] = product;
  // Stored before it is reported: if the game ends inside the handler, the next run reports the
  // purchase again.
  save();
  if (completed_) completed_(product, token);
}

void LocalPurchases::setHandlers(Completed completed, Failed failed) {
  completed_ = std::move(completed);
  failed_ = std::move(failed);
  if (!completed_) return;
  const auto again = waiting_;  // a handler acknowledges, which changes the map
  for (const auto& [token, product] : again)
    if (completed_) completed_(product, token);
}

void LocalPurchases::acknowledge(const std::string& token) {
  // An unknown or already acknowledged token changes nothing and causes no write.
  if (waiting_.erase(token) != 0) save();
}

}  // namespace vx
