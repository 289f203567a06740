// The stand-ins drawn over a frame: the banner strip covers the bottom edge and nothing above
// it, an advert covers the whole screen, and nothing of them is drawn while none shows. The
// pictures land in the build's screenshots folder, to look at.
#include "platform/render/service_overlay.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "platform/headless/scenario/screenshot.h"
#include "platform/host/local_ads.h"
#include "platform/host/share_panel.h"
#include "platform/render/asset_paths.h"
#include "platform/render/screen_capture.h"
#include "platform/render/text_cache.h"

namespace vx {
namespace {

constexpr int W = 540, H = 1170;

// A software renderer on a plain memory surface, so the pixels can be read directly after a draw.
struct Screen {
  Screen() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    texts = std::make_unique<TextCache>(renderer, findAssetPaths({}, nullptr).fonts);
  }
  ~Screen() {
    // The cache's textures belong to the renderer, and the renderer draws into the surface, so
    // they are released in that order.
    texts.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void draw(const LocalAds& ads, const SharePanel* share = nullptr) {
    // Magenta marks untouched pixels: wherever it survives, the overlay drew nothing.
    SDL_SetRenderDrawColor(renderer, 255, 0, 255, 255);  // the "game"
    SDL_RenderClear(renderer);
    drawServiceOverlay(renderer, *texts, ads, share, {W, H});
    SDL_RenderPresent(renderer);
  }
  bool gameAt(int x, int y) const {
    // The pitch is in bytes and a pixel takes 4, so pitch / 4 is the row length in pixels.
    Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return p == 0xffff00ffu;
  }
  void save(const std::string& name) const {
    std::string error;
    SDL_Surface* shot = readScreen(renderer, error);
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_NE(shot, nullptr) << error;
    EXPECT_TRUE(savePng(shot, std::string(VX_SCREENSHOT_DIR) + "/" + name, error)) << error;
    SDL_FreeSurface(shot);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<TextCache> texts;
};

TEST(ServiceOverlay, DrawsOnlyWhatShowsAndTheBannerOnlyAtTheBottom) {
  Screen s;
  LocalAds ads;
  s.draw(ads);
  EXPECT_TRUE(s.gameAt(W / 2, H - 1));
  ads.loadBanner();
  s.draw(ads);
  const Rect strip = LocalAds::bannerRect({W, H});
  EXPECT_FALSE(s.gameAt(W / 2, H - 1));
  EXPECT_FALSE(s.gameAt(0, static_cast<int>(strip.y)));
  // The row directly above the strip must still be the game's, which pins the banner's upper edge
  // to the pixel.
  EXPECT_TRUE(s.gameAt(W / 2, static_cast<int>(strip.y) - 1));
  EXPECT_TRUE(s.gameAt(W / 2, H / 2));
  s.save("overlay_banner.png");

  ads.loadInterstitial();
  ads.showInterstitial();
  // One second in, the picture shows the countdown; the later update adds the whole waiting time
  // on top, so the close button has replaced it.
  ads.update(1);
  s.draw(ads);
  for (int y : {0, H / 3, H - 1})
    for (int x : {0, W / 2, W - 1}) EXPECT_FALSE(s.gameAt(x, y)) << x << "," << y;
  s.save("overlay_interstitial_waiting.png");
  ads.update(LocalAds::kInterstitialCloseAfter);
  s.draw(ads);
  s.save("overlay_interstitial_close.png");
  // The interstitial is dismissed through its close button before the video is asked for.
  ads.press(LocalAds::closeRect({W, H}).center(), {W, H});

  ads.showRewardedVideo();
  ads.update(1.5f);
  s.draw(ads);
  EXPECT_FALSE(s.gameAt(W / 2, H / 2));
  s.save("overlay_video.png");

  ads.press(LocalAds::closeRect({W, H}).center(), {W, H});
  SharePanel share;
  share.show("Этот уровень меня победил! https://example.com/store", "cache/ScreenVexlorn.png");
  s.draw(ads, &share);
  // The dimmed backdrop alone would also change magenta, but the centre row 585 lies inside the
  // opaque card, which spans rows 351 to 819.
  EXPECT_FALSE(s.gameAt(W / 2, H / 2));
  s.save("overlay_share.png");
}

}  // namespace
}  // namespace vx
