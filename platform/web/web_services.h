// The service providers of the browser page: addresses open in a new tab (window.open, without
// the opener); a share goes through the browser's share sheet where it can share files, else
// the picture is downloaded; no adverts; purchases are confirmed by the player and cost nothing
// (LocalPurchases).
#pragma once

#include <string>

#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/services.h"
#include "engine/device/sharing.h"
#include "platform/host/local_purchases.h"

namespace vx {

class WebLinks : public LinkService {
 public:
  void openUrl(const std::string& url) override;
};

class WebSharing : public ShareService {
 public:
  void share(const std::string& file, const std::string& subject, const std::string& text) override;
};

struct WebServices {
  NoAds ads;
  LocalPurchases purchases;
  WebSharing sharing;
  WebLinks links;
  Services services() { return {&ads, &purchases, &sharing, &links}; }
};

}  // namespace vx
