// The phone's in-app purchase service as the platform provides it. The shop's buttons ask for a
// product; the service later reports the purchase completed (with the product's identifier) or
// failed (with a reason). Reports arrive on the main thread, in a frame's callbacks.
#pragma once

#include <functional>
#include <string>

namespace vx {

enum class PurchaseFailure {
  Unavailable,     // no purchase service on this device, or it is not set up
  Cancelled,       // the player closed the payment
  Declined,        // the payment did not go through
  UnknownProduct,  // the service sells no product of that identifier
  Pending,         // an earlier purchase of it is not finished
  Unknown,
};

// The reason's text name, as a log line shows it ("Cancelled").
const char* purchaseFailureName(PurchaseFailure reason);
// The reason of a text name; false for a name that is none of them.
bool purchaseFailureFromName(const std::string& name, PurchaseFailure& out);

class PurchaseService {
 public:
  using Completed = std::function<void(const std::string& productId)>;
  using Failed = std::function<void(const std::string& productId, PurchaseFailure reason)>;

  virtual ~PurchaseService() = default;
  // Starts buying a product; exactly one report follows, now or in a later frame.
  virtual void purchase(const std::string& productId) = 0;
  // The receivers of the reports (one each; a new one replaces the old, empty clears it).
  virtual void setHandlers(Completed completed, Failed failed) = 0;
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
