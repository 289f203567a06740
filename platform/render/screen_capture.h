// Screen capture: the frame as the scene renderer draws it, as an RGB picture and a PNG file.
// Without a window the frame is drawn by a software renderer into a surface of the engine's
// screen size, so screenshots work with no display at all.
#pragma once

#include <memory>
#include <string>

#include "platform/render/asset_paths.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace vx {

class Engine;
class SceneRenderer;

// The renderer's current target as an RGB surface (the caller frees it), or nullptr.
SDL_Surface* readScreen(SDL_Renderer* renderer, std::string& error);
// Writes a surface as a PNG, making the folder when it is missing.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

// A software renderer on a surface, with the scene renderer that draws into it.
class OffscreenScreen {
 public:
  OffscreenScreen(int w, int h, const AssetPaths& paths);
  ~OffscreenScreen();
  OffscreenScreen(const OffscreenScreen&) = delete;
  OffscreenScreen& operator=(const OffscreenScreen&) = delete;
  bool ok() const { return scene_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  SceneRenderer& scene() { return *scene_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
};

// The renderer that screenshots of this engine draw with (a window's); nullptr: none, draw
// off screen.
void setScreenRenderer(const Engine* engine, SceneRenderer* renderer);

}  // namespace vx
