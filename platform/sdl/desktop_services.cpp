/*
 * Carries out link and share requests through SDL calls and reports failures in the log rather
 * than to the caller. A share goes on to the panel even when the clipboard refuses the text.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace vx {

void DesktopLinks::openUrl(const std::string& url) {
  // Checked first because SDL_OpenURL also accepts other schemes and local files.
  if (!isWebAddress(url)) {
    Log::warning("not a web address, not opened: " + url);
    return;
  }
#if SDL_VERSION_ATLEAST(2, 0, 14)
  if (SDL_OpenURL(url.c_str()) != 0)
    Log::warning("the address " + url + " cannot be opened: " + SDL_GetError());
#else
  Log::info("no browser to open " + url + " (SDL before 2.0.14)");
#endif
}

void DesktopSharing::share(const std::string& file, const std::string& type,
                           const std::string& subject, const std::string& text) {
  Log::info("share \"" + subject + "\" (" + type + "): " + file);
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::warning(std::string("the share's message is not on the clipboard: ") + SDL_GetError());
  panel_.show(text, file);
}

}  // namespace vx
