// The stand-ins for the phone's advertising and share sheet that the window and the page run
// (one set per backend): the local ad network behind the guard every backend uses, the share
// panel, and the first look at every pointer event, so what lands on an advert never reaches
// the game.
#pragma once

#include "engine/math/vec.h"
#include "platform/host/guarded_ads.h"
#include "platform/host/local_ads.h"
#include "platform/host/share_panel.h"

union SDL_Event;

namespace vx {

class LocalServices {
 public:
  LocalAds network;
  GuardedAds ads{network};
  SharePanel sharePanel;

  // The event, on a screen of that many pixels (mouse positions come in points). True when a
  // stand-in took it: a press on an advert or the share panel, and everything of that press
  // until its release; while an advert covers the screen, every pointer event.
  bool takes(const SDL_Event& e, Vec2 screenPx, Vec2 pixelsPerPoint);
  // Once a frame, the real frame length.
  void update(float seconds) { network.update(seconds); }
  // Something of theirs on screen changed since the last call.
  bool takeChanged();

 private:
  bool pressTaken_ = false;
};

}  // namespace vx
