/*
 * Saves an engine's screen as a PNG and reads back facts about PNG files. captureScreenshot()
 * takes the renderer registered for the engine through setScreenRenderer(), or else a shared
 * off-screen one, has it draw the scene again, and hands the pixels from readScreen() to
 * savePng(). When a step fails, it returns false with a message in error. readPngInfo() works on a
 * file alone and needs no renderer.
 */
#include "platform/render/screen_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/engine.h"
#include "platform/headless/scenario/screenshot.h"
#include "platform/render/scene_renderer.h"

namespace vx {

namespace {

// The map does not own the renderers, so an entry has to be taken out with
// setScreenRenderer(engine, nullptr) before its renderer is destroyed.
std::map<const Engine*, SceneRenderer*>& screenRenderers() {
  static std::map<const Engine*, SceneRenderer*> m;
  return m;
}

// One off-screen screen for the process, remade when the screen size or the content changes.
OffscreenScreen* offscreenFor(int w, int h) {
  static std::unique_ptr<OffscreenScreen> screen;
  static AssetPaths made;
  const AssetPaths& now = assetPaths();
  bool samePaths =
      made.content == now.content && made.twemoji == now.twemoji && made.fonts == now.fonts;
  if (!screen || screen->width() != w || screen->height() != h || !samePaths) {
    // Frees the old screen before building the new one, so the two surfaces never take up memory
    // together.
    screen.reset();
    screen = std::make_unique<OffscreenScreen>(w, h, now);
    made = now;
  }
  return screen->ok() ? screen.get() : nullptr;
}

}  // namespace

// The caller owns the returned surface and has to free it. Null means failure, with the reason in
// error.
SDL_Surface* readScreen(SDL_Renderer* renderer, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("the screen has no size: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    error = std::string("no memory for the picture: ") + SDL_GetError();
    return nullptr;
  }
  // Rows may be padded, so the pitch is passed along: 5 pixels are 15 bytes but can take a 16 byte
  // row.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
    error = std::string("the screen cannot be read: ") + SDL_GetError();
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  // A failure in ec is not reported here; the write below then fails and gives the message.
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

OffscreenScreen::OffscreenScreen(int w, int h, const AssetPaths& paths) : w_(w), h_(h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return;
  scene_ = std::make_unique<SceneRenderer>(renderer_, paths);
}

// Goes in reverse order of creation: the scene's caches draw with the renderer, and the renderer
// draws into the surface.
OffscreenScreen::~OffscreenScreen() {
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void setScreenRenderer(const Engine* engine, SceneRenderer* renderer) {
  if (renderer)
    screenRenderers()[engine] = renderer;
  else
    screenRenderers().erase(engine);
}

bool readPngInfo(const std::string& path, PngInfo& info, std::string& error) {
  // The header says how the pixels are stored (IHDR: bit depth 8, colour type 2 is RGB); the
  // decoder says whether the file is whole.
  unsigned char head[26] = {};
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    error = "no such file";
    return false;
  }
  // 26 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of "IHDR", 4 each of
  // width and height, then bit depth at 24 and colour type at 25.
  const bool whole = std::fread(head, 1, sizeof head, in) == sizeof head;
  std::fclose(in);
  if (!whole) {
    error = "too short for a PNG";
    return false;
  }
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || !std::equal(head + 12, head + 16, "IHDR")) {
    error = "not a PNG";
    return false;
  }
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    error = std::string("does not decode: ") + IMG_GetError();
    return false;
  }
  info.width = s->w;
  info.height = s->h;
  SDL_FreeSurface(s);
  // Taken from the header, since the decoded surface need not have the format stored in the file.
  info.rgb = head[24] == 8 && head[25] == 2;
  return true;
}

bool captureScreenshot(Engine& engine, const std::string& path, std::string& error) {
  SceneRenderer* scene = nullptr;
  if (auto it = screenRenderers().find(&engine); it != screenRenderers().end()) {
    scene = it->second;
  } else {
    Vec2 size = engine.screenSize();
    int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    // Checked before any surface is made; 16384 itself is still accepted on either side.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
      error =
          "the screen size " + std::to_string(w) + " x " + std::to_string(h) + " cannot be drawn";
      return false;
    }
    OffscreenScreen* off = offscreenFor(w, h);
    if (!off) {
      error = std::string("no off-screen renderer: ") + SDL_GetError();
      return false;
    }
    scene = &off->scene();
  }
  // The frame is drawn again from the scene as it stands: after a frame, that is the frame as
  // it was drawn; in a window the next frame draws over it before anyone sees it.
  scene->draw(engine);
  SDL_Surface* shot = readScreen(scene->renderer(), error);
  if (!shot) return false;
  bool ok = savePng(shot, path, error);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace vx
