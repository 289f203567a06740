/*
 * Filters pointer events ahead of the game: the share panel and then the ad network may claim a
 * press, and a flag carries that claim across events until the release.
 */
#include "platform/host/local_services.h"

#include <SDL2/SDL.h>

namespace vx {

bool LocalServices::takes(const SDL_Event& e, Vec2 screen, Vec2 ppp) {
  bool down = false, up = false, pointer = true;
  Vec2 at{};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL's mouse copy of a touch: the touch itself is the press.
      if (e.button.which == SDL_TOUCH_MOUSEID) return network.covering();
      down = e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT;
      up = e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT;
      at = {static_cast<float>(e.button.x) * ppp.x, static_cast<float>(e.button.y) * ppp.y};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      down = e.type == SDL_FINGERDOWN;
      up = !down;
      at = {e.tfinger.x * screen.x, e.tfinger.y * screen.y};
      break;
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
    case SDL_MOUSEWHEEL:
      break;
    default:
      pointer = false;
  }
  if (!pointer) return false;
  // The share panel is asked first, and a press it takes never reaches the advert beneath.
  if (down && !pressTaken_) pressTaken_ = sharePanel.press() || network.press(at, screen);
  if (pressTaken_) {
    // The release ends the claim but is itself still taken, so the game sees no release without a
    // press.
    if (up) pressTaken_ = false;
    return true;
  }
  return network.covering();
}

bool LocalServices::takeChanged() {
  // Both are called before the results are joined, since || would skip the second after a true
  // first.
  bool a = network.takeChanged();
  bool b = sharePanel.takeChanged();
  return a || b;
}

}  // namespace vx
