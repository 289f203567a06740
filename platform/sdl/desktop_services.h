// The service providers of the desktop window: addresses open in the system's browser (SDL's
// own call, which starts no shell); a desktop has no share sheet, so a share puts the message on
// the clipboard and shows it in a small panel with where the picture was saved; adverts are the
// local stand-ins (platform/host/local_services.h); purchases are confirmed by the player and
// cost nothing (LocalPurchases).
#pragma once

#include <string>

#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/services.h"
#include "engine/device/sharing.h"
#include "platform/host/local_purchases.h"
#include "platform/host/local_services.h"

namespace vx {

class DesktopLinks : public LinkService {
 public:
  void openUrl(const std::string& url) override;
};

class DesktopSharing : public ShareService {
 public:
  explicit DesktopSharing(SharePanel& panel) : panel_(panel) {}
  void share(const std::string& file, const std::string& type, const std::string& subject,
             const std::string& text) override;

 private:
  SharePanel& panel_;
};

struct DesktopServices {
  LocalServices local;
  LocalPurchases purchases;
  DesktopSharing sharing{local.sharePanel};
  DesktopLinks links;
  Services services() { return {&local.ads, &purchases, &sharing, &links}; }
};

}  // namespace vx
