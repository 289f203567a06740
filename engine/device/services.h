// The platform's service providers, as a backend hands them to the host: advertising, purchases,
// sharing and outward links. A missing one (nullptr) is a provider that offers nothing (NoAds,
// NoPurchases, NoSharing, NoLinks). The backend owns them; they outlive the host.
#pragma once

namespace vx {

class AdService;
class PurchaseService;
class ShareService;
class LinkService;

struct Services {
  AdService* ads = nullptr;
  PurchaseService* purchases = nullptr;
  ShareService* sharing = nullptr;
  LinkService* links = nullptr;
};

}  // namespace vx
