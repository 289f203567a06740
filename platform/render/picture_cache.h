// Pictures as textures of one renderer, rasterised at the size they are drawn. SVGs are drawn
// sharp at every size: each picture is kept in size steps of a half octave (a texture at most
// 1.41 times the size on screen), so a growing or shrinking sprite loads a handful of textures,
// not one a frame. Textures unused for a while are let go.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/render/picture_catalog.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vx {

struct PictureTexture {
  SDL_Texture* texture = nullptr;  // nullptr: the picture cannot be drawn
  int w = 0, h = 0;                // texture pixels
  float border = 0;                // nine-part corners as a share of the picture (0: none)
};

class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, PictureCatalog& catalog);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture to draw about `pixels` wide or high (its larger side); `object` names the object
  // in the one log line of a missing picture.
  PictureTexture get(const std::string& name, float pixels, const std::string& object);
  // The size step a draw of `pixels` uses: the smallest 16 * 2^(k/2) at least that big.
  static int sizeStep(float pixels);

  // Frees what was not used in the last `frames` calls of endFrame.
  void endFrame(int frames = 600);
  size_t size() const { return textures_.size(); }

 private:
  struct Slot {
    PictureTexture tex;
    long lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  PictureCatalog& catalog_;
  std::map<std::pair<std::string, int>, Slot> textures_;
  long frame_ = 0;
};

}  // namespace vx
