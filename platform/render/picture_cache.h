// Pictures as textures of one renderer, rasterised at the size they are drawn. SVGs are drawn
// sharp at every size: each picture is kept in size steps of a half octave (a texture at most
// 1.41 times the size on screen), so a growing or shrinking sprite loads a handful of textures,
// not one a frame. On a software renderer, interface pictures, whose size rarely changes, are
// also kept made up at their exact size (stretched, or in nine parts), so drawing one is a single
// copy without scaling, which is what makes a software renderer fast; a graphics card scales and
// tints as it copies, so there the picture is drawn from its size step directly, without a
// texture more to render into (which costs a WebGL page much of its first frame). Textures
// unused for a while are let go.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/render/picture_catalog.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vx {

struct PictureTexture {
  SDL_Texture* texture = nullptr;  // nullptr: the picture cannot be drawn
  int w = 0, h = 0;                // the picture's pixels (the texture's but for the cut below)
  int cutW = 0, cutH = 0;          // columns and rows of an even nine-part middle left out of
                                   // the texture: it is (w - cutW) x (h - cutH)
  float border = 0;                // nine-part corners as a share of the picture (0: none)
  bool opaque = false;             // no pixel lets the background through (false: not known)
  bool waiting = false;            // its file is still to come: nothing to draw yet
};

// Draws a picture over a rectangle in nine parts: the corners keep the picture's shape (at the
// scale that fits the picture into the rectangle), the edges and the middle stretch. A texture
// with a cut holds the same corners and a narrower middle whose pixels are all alike: stretched,
// it covers what the whole middle would.
void drawNineParts(SDL_Renderer* renderer, const PictureTexture& p, float x, float y, float w,
                   float h);

// SVG pictures rasterised before, kept outside the program (the browser keeps the first
// screen's between visits): pixels by a key that names the file's content and the size step.
// Nothing may depend on it: an entry that is missing or does not fit its key is rasterised again.
class PixelStore {
 public:
  virtual ~PixelStore() = default;
  // The size of the pixels kept under a key; false when there are none.
  virtual bool find(const std::string& key, int& w, int& h) = 0;
  // Copies the pixels found under a key to `rgba`: RGBA, 8 bits a channel, rows of w * 4 bytes.
  virtual void copy(const std::string& key, unsigned char* rgba) = 0;
  // A texture of `renderer` made straight from the pixels kept under a key (w x h, as find said),
  // without copying them into a surface first (the page hands its copy to the graphics card);
  // nullptr when the store cannot, and then they are copied. Counts as the key's use, as copy.
  virtual SDL_Texture* texture(SDL_Renderer* /*renderer*/, const std::string& /*key*/, int /*w*/,
                               int /*h*/) {
    return nullptr;
  }
  // A picture just rasterised: an RGBA surface of rows of w * 4 bytes, of which the store is
  // given a reference of its own (its count raised), to free with SDL_FreeSurface when it has
  // copied the pixels (at once, or once the frame is out).
  virtual void keep(const std::string& key, SDL_Surface* rgba) = 0;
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
  // The same picture to draw in nine parts (drawNineParts): where its entry says its middle is
  // even, the texture holds the corners whole and only a few pixels of the middle between them
  // (the age question's panel: 1024 x 1024 pixels rasterised become 290 x 290).
  PictureTexture getNineParts(const std::string& name, float pixels, const std::string& object);
  // The picture made up at exactly w x h pixels and tinted (each channel 0..255): stretched over
  // them, or in nine parts when it has a border (see drawNineParts). A software renderer copies
  // such a texture fastest: no scaling, no tint. `tinted` says whether the tint is in it; it is
  // not where the renderer cannot draw into textures or pictures are not made up (then this is
  // get() at the size the picture is drawn from).
  PictureTexture getExact(const std::string& name, int w, int h, const unsigned char tint[4],
                          const std::string& object, bool& tinted);
  // The size step a draw of `pixels` uses: the smallest 16 * 2^(k/2) at least that big.
  static int sizeStep(float pixels);

  // Where SVGs rasterised before are looked for first and each new rasterisation is kept;
  // nullptr: none (the default).
  void setPixelStore(PixelStore* store) { store_ = store; }
  // The store's key of an SVG file's bytes rasterised at a size step (and cut, see
  // PictureTexture).
  static std::string pixelKey(const std::string& svg, int step, int cutW = 0, int cutH = 0);
  // Nine-part pictures are cut from this size step up (below it they are small anyway).
  static constexpr int kCutFrom = 128;

  // Whether getExact makes pictures up (chosen from the renderer: a software one); the tests
  // draw both ways.
  bool makesUp() const { return madeUp_; }
  void setMakesUp(bool on) { madeUp_ = on; }
  // Whether getNineParts leaves even middles out (the tests and benchmarks compare both).
  void setCutsMiddles(bool on) { cuts_ = on; }

  // Frees what was not used in the last `frames` calls of endFrame.
  void endFrame(int frames = 600);
  size_t size() const { return textures_.size() + exact_.size(); }

 private:
  struct Slot {
    PictureTexture tex;
    long lastUsed = 0;
  };
  PictureTexture load(const std::string& name, float pixels, const std::string& object, bool cut);
  // The SVG at a size step: a surface, or (from the store) straight a texture in `made`.
  SDL_Surface* loadSvg(const std::string& file, int step, const PictureEntry* cut, int& cutW,
                       int& cutH, SDL_Texture*& made);

  SDL_Renderer* renderer_;
  PictureCatalog& catalog_;
  PixelStore* store_ = nullptr;
  // Keyed by name, size step (0 for a bitmap) and whether an even middle may be cut; made-up
  // textures by name and exact size.
  std::map<std::tuple<std::string, int, bool>, Slot> textures_;
  std::map<std::tuple<std::string, int, int, unsigned>, Slot> exact_;
  long exactBytes_ = 0;
  bool madeUp_ = false;
  bool cuts_ = true;
  long frame_ = 0;
};

}  // namespace vx
