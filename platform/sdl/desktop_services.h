// The service providers of the desktop window: addresses open in the system's browser (SDL's
// own call, which starts no shell); a desktop has no share sheet, so a share says where the file
// is; no adverts; purchases are confirmed by the player and cost nothing (LocalPurchases).
#pragma once

#include <string>

#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/services.h"
#include "engine/device/sharing.h"
#include "platform/host/local_purchases.h"

namespace vx {

class DesktopLinks : public LinkService {
 public:
  void openUrl(const std::string& url) override;
};

class DesktopSharing : public ShareService {
 public:
  void share(const std::string& file, const std::string& subject, const std::string& text) override;
};

struct DesktopServices {
  NoAds ads;
  LocalPurchases purchases;
  DesktopSharing sharing;
  DesktopLinks links;
  Services services() { return {&ads, &purchases, &sharing, &links}; }
};

}  // namespace vx
