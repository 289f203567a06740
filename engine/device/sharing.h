// Sharing and outward links as the platform provides them: the phone's share sheet for a file,
// and addresses opened in the browser.
#pragma once

#include <string>
#include <string_view>

namespace vx {

class ShareService {
 public:
  virtual ~ShareService() = default;
  // Offers a file (a screenshot in the device's cache folder) of a type ("image/png") with a
  // subject and a text.
  virtual void share(const std::string& file, const std::string& type, const std::string& subject,
                     const std::string& text) = 0;
};

class LinkService {
 public:
  virtual ~LinkService() = default;
  // Opens an address in the browser. Providers open only web addresses (isWebAddress) and
  // never through a command line built from it.
  virtual void openUrl(const std::string& url) = 0;
};

// Nothing to share with, nowhere to open: each ask leaves a log line.
class NoSharing : public ShareService {
 public:
  void share(const std::string& file, const std::string& type, const std::string& subject,
             const std::string& text) override;
};
class NoLinks : public LinkService {
 public:
  void openUrl(const std::string& url) override;
};

// An http:// or https:// address with a host, and no spaces or control characters: what a
// provider hands to the browser. Anything else (file:, javascript:, a bare word, a program's
// scheme) is refused.
bool isWebAddress(std::string_view url);

}  // namespace vx
