/*
 * Hands links and shares to the page's script; a link that fails isWebAddress is logged and goes
 * no further.
 */
#include "platform/web/web_services.h"

#include <emscripten.h>

#include "engine/core/log.h"

namespace vx {

// The page side of these lives in pre.js (Module.vexlornPage).

void WebLinks::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    Log::warning("not a web address, not opened: " + url);
    return;
  }
  EM_ASM({ Module.vexlornPage.openUrl(UTF8ToString($0)); }, url.c_str());
}

void WebSharing::share(const std::string& file, const std::string& type, const std::string& subject,
                       const std::string& text) {
  // EM_ASM runs before the call returns, so the c_str() pointers stay valid while UTF8ToString
  // makes the page's own strings.
  EM_ASM(
      {
        Module.vexlornPage.share(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2),
                                 UTF8ToString($3));
      },
      file.c_str(), type.c_str(), subject.c_str(), text.c_str());
}

}  // namespace vx
