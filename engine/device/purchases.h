// The phone's in-app purchase service as the platform provides it. The shop's buttons ask for a
// product; the service later reports the purchase completed (with the product's identifier) or
// failed (with a reason). Reports arrive on the main thread, in a frame's callbacks.
//
// Every completed purchase is reported exactly once to a game that keeps it: it carries a token
// of its own, and the service reports it again (at the next setHandlers, in the next process)
// until the game acknowledges that token, which it does only once the purchase is credited and
// saved. The game ignores a token it has already credited, so a report that comes again after a
// crash between the credit and the acknowledgement credits nothing twice.
#pragma once

#include <functional>
#include <string>

namespace vx {

enum class PurchaseFailure {
  Unavailable,     // no purchase service on this device, or it is not set up
  UserCancelled,   // the player closed the payment
  Declined,        // the payment did not go through
  UnknownProduct,  // the service sells no product of that identifier
  Pending,         // an earlier purchase of it is not finished
  Unknown,
};

// The reason's text name, as a log line shows it ("UserCancelled").
const char* purchaseFailureName(PurchaseFailure reason);
// The reason of a text name; false for a name that is none of them.
bool purchaseFailureFromName(const std::string& name, PurchaseFailure& out);

class PurchaseService {
 public:
  using Completed = std::function<void(const std::string& productId, const std::string& token)>;
  using Failed = std::function<void(const std::string& productId, PurchaseFailure reason)>;

  virtual ~PurchaseService() = default;
  // Starts buying a product; exactly one report follows, now or in a later frame.
  virtual void purchase(const std::string& productId) = 0;
  // The receivers of the reports (one each; a new one replaces the old, empty clears it).
  // Completed purchases not yet acknowledged are reported again to new handlers.
  virtual void setHandlers(Completed completed, Failed failed) = 0;
  // The game has credited the purchase of this token and saved that: it is never reported again.
  virtual void acknowledge(const std::string& token) { (void)token; }

  // A provider that asks the player itself (the desktop's and the page's stand-in for a store's
  // payment sheet): the product it waits for the player to confirm, empty when none. A store's
  // own SDK shows its own sheet and leaves this empty.
  virtual std::string awaitingConfirmation() const { return {}; }
  // The player's answer to that question: buy, or cancel.
  virtual void confirm(bool buy) { (void)buy; }
};

// No purchases at all: every purchase fails at once as unavailable.
class NoPurchases : public PurchaseService {
 public:
  void purchase(const std::string& productId) override {
    if (failed_) failed_(productId, PurchaseFailure::Unavailable);
  }
  void setHandlers(Completed, Failed failed) override { failed_ = std::move(failed); }

 private:
  Failed failed_;
};

}  // namespace vx
