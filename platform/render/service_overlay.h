// Draws the local service stand-ins over the game's frame (after the scene, before presenting):
// the advert banner, interstitial and rewarded video of LocalAds, and the desktop's share panel.
// A screenshot of the game never contains them: they are the phone's, not the game's.
#pragma once

#include "engine/math/vec.h"

struct SDL_Renderer;

namespace vx {

class LocalAds;
class SharePanel;
class TextCache;

void drawServiceOverlay(SDL_Renderer* renderer, TextCache& texts, const LocalAds& ads,
                        const SharePanel* share, Vec2 screen);

}  // namespace vx
