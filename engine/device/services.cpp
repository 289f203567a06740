/*
 * Holds the parts of the device services that need no platform: one table turns purchase failure
 * reasons into text and back, the empty sharing and link providers log what they were asked for,
 * and a filter decides what counts as a web address.
 */
#include <cctype>

#include "engine/core/log.h"
#include "engine/device/purchases.h"
#include "engine/device/sharing.h"

namespace vx {

namespace {
struct FailureName {
  PurchaseFailure reason;
  const char* name;
};
// Both lookups read this table. A reason without a row here would be named "Unknown", and its own
// name would not be found.
constexpr FailureName kFailureNames[] = {
    {PurchaseFailure::Unavailable, "Unavailable"},
    {PurchaseFailure::UserCancelled, "UserCancelled"},
    {PurchaseFailure::Declined, "Declined"},
    {PurchaseFailure::UnknownProduct, "UnknownProduct"},
    {PurchaseFailure::Pending, "Pending"},
    {PurchaseFailure::Unknown, "Unknown"},
};
}  // namespace

const char* purchaseFailureName(PurchaseFailure reason) {
  for (const FailureName& f : kFailureNames)
    if (f.reason == reason) return f.name;
  return "Unknown";
}

// The match is exact, case included; on false, out keeps its old value.
bool purchaseFailureFromName(const std::string& name, PurchaseFailure& out) {
  for (const FailureName& f : kFailureNames)
    if (name == f.name) {
      out = f.reason;
      return true;
    }
  return false;
}

void NoSharing::share(const std::string& file, const std::string&, const std::string& subject,
                      const std::string&) {
  Log::info("nothing to share \"" + subject + "\" with: " + file);
}

void NoLinks::openUrl(const std::string& url) {
  Log::info("no browser to open " + url);
}

bool isWebAddress(std::string_view url) {
  std::string_view rest;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() < scheme.size()) continue;
    bool same = true;
    for (size_t i = 0; i < scheme.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
    if (same) rest = url.substr(scheme.size());
  }
  // A host: something before the path starts.
  if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
  for (char c : url) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and be refused
    // as control characters.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace vx
