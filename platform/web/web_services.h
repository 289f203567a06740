// The service providers of the browser page: addresses open in a new tab (window.open, without
// the opener); a share goes through the browser's share sheet where it can share files, else
// the picture is downloaded; adverts are the local stand-ins (platform/host/local_services.h);
// purchases are confirmed by the player and cost nothing (LocalPurchases).
#pragma once

#include <string>

#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/services.h"
#include "engine/device/sharing.h"
#include "platform/host/local_purchases.h"
#include "platform/host/local_services.h"

namespace vx {

class WebLinks : public LinkService {
 public:
  void openUrl(const std::string& url) override;
};

class WebSharing : public ShareService {
 public:
  void share(const std::string& file, const std::string& type, const std::string& subject,
             const std::string& text) override;
};

struct WebServices {
  LocalServices local;
  LocalPurchases purchases;
  WebSharing sharing;
  WebLinks links;
  Services services() { return {&local.ads, &purchases, &sharing, &links}; }
};

}  // namespace vx
