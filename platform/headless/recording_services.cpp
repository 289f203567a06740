/*
 * Stands in for the advert, purchase, share and link services: calls from the game are recorded,
 * and the scenario then triggers the answers, which run the game's handlers directly. Resetting
 * imitates a new process, so handlers and records go while unacknowledged purchases stay and are
 * delivered again once a handler is set.
 */
#include "platform/headless/recording_services.h"

namespace vx {

void RecordingAds::initialize(const std::string& key, const std::vector<std::string>& k) {
  appKey = key;
  kinds = k;
  // Only the first start takes the snapshot; consent sent later does not show up in it.
  if (!started_) consentAtInit = consent;
  started_ = true;
  ask("init");
}

int RecordingAds::asked(const std::string& action) const {
  auto it = asked_.find(action);
  return it == asked_.end() ? 0 : it->second;
}

bool RecordingAds::finishVideo() {
  if (!videoOnScreen_) return false;
  // Cleared before the handler runs, so a second call gives no second reward and the handler may
  // show another video.
  videoOnScreen_ = false;
  // The placement names the reward as the service describes it; the game does not read it.
  if (rewarded_) rewarded_("rewarded video");
  return true;
}

bool RecordingAds::closeVideo() {
  if (!videoOnScreen_) return false;
  videoOnScreen_ = false;
  return true;
}

void RecordingAds::reset() {
  asked_.clear();
  consent.clear();
  consentAtInit.clear();
  started_ = false;
  appKey.clear();
  kinds.clear();
  paused = false;
  videoOnScreen_ = false;
  rewarded_ = nullptr;
}

void RecordingPurchases::purchase(const std::string& productId) {
  asked.push_back(productId);
  if (!asksPlayer) return;
  // One question at a time: a second purchase is refused as Pending and the first keeps waiting.
  if (!asking_.empty()) {
    if (failed_) failed_(productId, PurchaseFailure::Pending);
    return;
  }
  asking_ = productId;
}

void RecordingPurchases::confirm(bool buy) {
  if (asking_.empty()) return;
  const std::string product = asking_;
  // Cleared before the answer is reported, so a handler can ask for the next purchase at once.
  asking_.clear();
  if (buy)
    complete(product);
  else if (failed_)
    failed_(product, PurchaseFailure::UserCancelled);
}

void RecordingPurchases::setHandlers(Completed completed, Failed failed) {
  completed_ = std::move(completed);
  failed_ = std::move(failed);
  if (!completed_) return;
  // A copy: the handler acknowledges, which changes the map.
  const auto waiting = unacknowledged;
  for (const auto& [token, product] : waiting)
    if (completed_) completed_(product, token);
}

void RecordingPurchases::acknowledge(const std::string& token) {
  // An unknown or repeated token is not counted.
  if (unacknowledged.erase(token) != 0) ++acknowledged;
}

bool RecordingPurchases::complete(const std::string& productId) {
  if (!completed_) return false;
  const std::string token = "purchase-" + std::to_string(++tokens_);
  // Stored before the handler is called, because the handler may acknowledge the token right away.
  // tokens_ is not reset, so a new token cannot clash with one still waiting.
  unacknowledged[token] = productId;
  completed_(productId, token);
  return true;
}

bool RecordingPurchases::fail(const std::string& productId, PurchaseFailure reason) {
  if (!failed_) return false;
  failed_(productId, reason);
  return true;
}

void RecordingServices::resetRecords() {
  ads.reset();
  purchases.reset();
  purchases.setHandlers(nullptr, nullptr);
  sharing.shares.clear();
  links.urls.clear();
}

}  // namespace vx
