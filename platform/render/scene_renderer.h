// Draws a running scene with an SDL renderer, the same code on every backend (a window's
// renderer, or a software renderer on a surface for screenshots without a display).
//
// A frame: the screen is cleared with the main camera's background colour; the world's sprites
// are drawn through the main camera, lower sortingOrder first, then in scene order; then the
// interface canvases over the world, lower sortingOrder first, each in its draw order (an
// object before its children). A picture that cannot be drawn shows as a magenta box and is
// reported once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/ui/rect.h"
#include "platform/render/asset_paths.h"
#include "platform/render/picture_cache.h"
#include "platform/render/text_cache.h"

struct SDL_Renderer;

namespace vx {

class Engine;
class Canvas;
class GameObject;
class SpriteRenderer;
class Text;
class Image;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, const AssetPaths& paths);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the whole frame into the renderer's target (without presenting it).
  void draw(const Engine& engine);
  // Whether the frame would look different from the one drawn last (a walk over the scene that
  // draws nothing): an idle screen need not be drawn again.
  bool frameChanged(const Engine& engine);
  // Moves the whole picture by this many pixels (the screen shake of a vibration).
  void setShake(Vec2 offset) { shake_ = offset; }

  PictureCatalog& catalog() { return catalog_; }
  // The pictures and fonts that were to come are in (AssetPaths::picturesLater): they are drawn
  // from the next frame, and the scene is checked again for pictures that are missing.
  void picturesArrived();
  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // The magenta of the stand-in for a picture that cannot be drawn.
  static constexpr unsigned char kPlaceholder[3] = {255, 0, 255};

 private:
  struct UiState;
  // One walk over the scene: draws it, or (dry) only adds up what it would show.
  void pass(const Engine& engine);
  void mix(const void* data, size_t n);
  template <class T>
  void mixValue(const T& v) {
    mix(&v, sizeof v);
  }
  void mixText(const std::string& s);
  void drawWorld(const Engine& engine);
  void collectSprites(GameObject& o, std::vector<SpriteRenderer*>& out);
  void drawSprite(const Engine& engine, SpriteRenderer& s, float upp, Vec2 camera, Vec2 screen);
  void drawCanvas(Canvas& canvas);
  void drawUiObject(GameObject& o, Canvas& canvas, const UiState& state);
  void drawImage(Image& image, GameObject& o, const Rect& r, const UiState& state);
  void drawText(Text& t, const Rect& r, float pxPerUnit, const UiState& state);
  void setClip(const Rect* clip);
  void fillRect(const Rect& r, Color c);
  void placeholder(const Rect& r);

  SDL_Renderer* renderer_;
  PictureCatalog catalog_;
  PictureCache pictures_;
  TextCache texts_;
  Vec2 shake_{};
  bool sceneChecked_ = false;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<Canvas*> canvases_;
  const Text* caretText_ = nullptr;  // the text of the focused field, when its caret shows
  bool dry_ = false;
  unsigned long long hash_ = 0, drawnHash_ = 0;
};

}  // namespace vx
