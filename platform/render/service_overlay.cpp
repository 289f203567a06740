/*
 * Paints flat rectangles and cached text onto the renderer's current target, in the order banner,
 * advert, share panel, so a later one covers an earlier one. The entry point packs the renderer,
 * the text cache and the screen size into a Painter and hands it to one drawing function for each
 * thing that shows. Positions and sizes are worked out anew from the screen size on each call, so
 * a resized window needs no extra step. The ads and the panel are only read here; their timing and
 * presses are handled elsewhere.
 */
#include "platform/render/service_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL2/SDL.h>

#include "platform/host/local_ads.h"
#include "platform/host/share_panel.h"
#include "platform/render/text_cache.h"

namespace vx {

namespace {

struct Painter {
  SDL_Renderer* r;
  TextCache& texts;
  Vec2 screen;

  void fill(const Rect& rc, unsigned rgb, int alpha = 255) const {
    // An opaque fill overwrites the pixels, a translucent one mixes with them. The mode and colour
    // stay set on the renderer afterwards.
    SDL_SetRenderDrawBlendMode(r, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255,
                           static_cast<Uint8>(alpha));
    SDL_FRect f{rc.x, rc.y, rc.w, rc.h};
    SDL_RenderFillRectF(r, &f);
  }
  // Text centred on a point, wrapped at a width.
  void text(const std::string& s, float size, Vec2 centre, float wrap, unsigned rgb) const {
    // Sizes are rounded to whole pixels and kept at 8 or more, so labels stay legible on a tiny
    // screen. The height limit of 0 means the text is never shrunk to fit.
    TextTexture t = texts.get(s, std::max(8, static_cast<int>(std::lround(size))),
                              static_cast<int>(wrap), 0, 0, rgb);
    if (!t.texture) return;
    const float w = static_cast<float>(t.w), h = static_cast<float>(t.h);
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    SDL_RenderCopyF(r, t.texture, nullptr, &dst);
  }
  // Half the height caps the unit on wide windows: 540 x 1170 gives min(540, 585) / 100 = 5.4,
  // while 1600 x 900 gives 4.5 instead of 16.
  float unit() const {
    return std::min(screen.x, screen.y * 0.5f) / 100;
  }  // 1 % of a phone's width
};

void drawBanner(const Painter& p) {
  Rect b = LocalAds::bannerRect(p.screen);
  p.fill(b, 0x2b2b2b);
  p.fill({b.x, b.y, b.w, std::max(1.0f, b.h * 0.08f)}, 0xffc83d);
  p.text("AD  ·  banner stand-in", b.h * 0.6f, b.center(), 0, 0xffc83d);
}

void drawClose(const Painter& p, const std::string& label) {
  Rect c = LocalAds::closeRect(p.screen);
  p.fill(c, 0xffffff);
  p.text(label, c.h * 0.55f, c.center(), 0, 0x202020);
}

void drawAdvert(const Painter& p, const LocalAds& ads) {
  const float u = p.unit(), w = p.screen.x, h = p.screen.y;
  const bool video = ads.screen() == LocalAds::Screen::Video;
  p.fill({0, 0, w, h}, video ? 0x16324f : 0x3a1f4d);
  // The marking: nobody may take this for the game.
  p.fill({0, 0, w, u * 12}, 0xffc83d);
  p.text(video ? "AD  ·  REWARDED VIDEO" : "ADVERTISEMENT", u * 4.5f, {w * 0.42f, u * 6}, 0,
         0x202020);
  p.text(video ? "A rewarded video would play here" : "A full-screen advert would show here", u * 6,
         {w * 0.5f, h * 0.36f}, w * 0.85f, 0xffffff);
  p.text("local stand-in, no network", u * 4, {w * 0.5f, h * 0.36f + u * 12}, w * 0.85f, 0xc8c8d8);
  if (video) {
    // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the time is over.
    int left = static_cast<int>(std::ceil(ads.videoLeft()));
    p.text(std::to_string(std::max(left, 0)), u * 30, {w * 0.5f, h * 0.56f}, 0, 0xffffff);
    p.text("Watch to the end for the reward", u * 5, {w * 0.5f, h * 0.7f}, w * 0.85f, 0xffc83d);
    p.text("Closing now pays nothing", u * 4, {w * 0.5f, h * 0.7f + u * 10}, w * 0.85f, 0xc8c8d8);
    // The video can be closed from the start, unlike the interstitial below, which counts down
    // first.
    drawClose(p, "×");
    return;
  }
  if (ads.closeIn() > 0)
    p.text("Close in " + std::to_string(static_cast<int>(std::ceil(ads.closeIn()))), u * 5,
           {w * 0.5f, h * 0.6f}, 0, 0xffffff);
  else
    drawClose(p, "×");
}

void drawShare(const Painter& p, const SharePanel& s) {
  const float u = p.unit(), w = p.screen.x, h = p.screen.y;
  // Alpha 120 of 255 dims the frame by about 47 % and leaves it visible around the card.
  p.fill({0, 0, w, h}, 0x000000, 120);
  Rect card{w * 0.06f, h * 0.3f, w * 0.88f, h * 0.4f};
  p.fill(card, 0xffffff);
  p.text("Shared (no share sheet on a desktop)", u * 4.5f, {w * 0.5f, card.y + u * 8},
         card.w * 0.9f, 0x3b3a36);
  p.text(s.message(), u * 4, {w * 0.5f, card.y + card.h * 0.4f}, card.w * 0.9f, 0x3b3a36);
  p.text("Message copied to the clipboard. Picture: " + s.file(), u * 3.2f,
         {w * 0.5f, card.y + card.h * 0.75f}, card.w * 0.9f, 0x6a6458);
  p.text("Tap to close", u * 3.5f, {w * 0.5f, card.y + card.h - u * 6}, 0, 0xff8a5b);
}

}  // namespace

void drawServiceOverlay(SDL_Renderer* renderer, TextCache& texts, const LocalAds& ads,
                        const SharePanel* share, Vec2 screen) {
  Painter p{renderer, texts, screen};
  // A clip rectangle left over from the scene would cut the overlay; it is removed and not put
  // back.
  SDL_RenderSetClipRect(renderer, nullptr);
  if (ads.bannerShown()) drawBanner(p);
  if (ads.covering()) drawAdvert(p, ads);
  if (share && share->visible()) drawShare(p, *share);
}

}  // namespace vx
