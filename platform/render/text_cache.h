// Text as textures of one renderer, drawn with SDL2_ttf: UTF-8 (Cyrillic included), wrapped at
// a width (where the lines break: line_breaks.h) and aligned left, centre or right within its
// lines, in its colour (its alpha is applied when drawn). The first font of the list draws the
// text; a text with a letter that font lacks is drawn with the first font that has them all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace vx {

struct TextTexture {
  SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (empty text, or no font)
  int w = 0, h = 0;
  int pixelSize = 0;  // the size it was drawn at (smaller than asked when it was shrunk to fit)
};

class TextCache {
 public:
  // Font files in order of preference; a file that does not open is reported once and skipped.
  // With `later`, a file that is not there yet is still to come (the browser build fetches the
  // fallback font after the first frame): it waits for fontsArrived and is said nothing of.
  TextCache(SDL_Renderer* renderer, const std::vector<std::string>& fontFiles, bool later = false);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool hasFont() const { return !fonts_.empty(); }

  // `text` at `pixelSize`, wrapped at `wrapWidth` pixels (0: one line), lines aligned by
  // `hAlign` (-1 left, 0 centre, 1 right). With maxHeight > 0 the size shrinks (down to 60 %)
  // until the text fits that height.
  TextTexture get(const std::string& text, int pixelSize, int wrapWidth, int hAlign,
                  int maxHeight = 0, unsigned rgb = 0xffffff);
  // Width in pixels of one line of text at a size (for the caret of a text field).
  int lineWidth(const std::string& text, int pixelSize);
  // The height of one line at a size.
  int lineHeight(int pixelSize);

  // The fonts that were to come are in: each is opened (or reported, as at the start), and the
  // texts drawn while a font lacked some of their letters are drawn again.
  void fontsArrived();
  int arrivals() const { return arrivals_; }

  void endFrame(int frames = 300);
  size_t size() const { return textures_.size(); }

 private:
  struct FontFile {
    size_t order = 0;  // its place in the list of files
    std::string path;
    std::string bytes;
    std::map<int, TTF_Font*> sizes;
  };
  struct Slot {
    TextTexture tex;
    long lastUsed = 0;
    bool lacking = false;  // no open font had all its letters
  };
  void addFont(size_t order, const std::string& path, std::string bytes);
  TTF_Font* font(size_t index, int pixelSize);
  // The first font with all the text's letters (`whole` true), else the first font.
  size_t fontFor(const std::string& text, bool* whole = nullptr);
  TextTexture render(const std::string& text, size_t fontIndex, int pixelSize, int wrapWidth,
                     int hAlign, unsigned rgb);

  SDL_Renderer* renderer_;
  std::vector<std::unique_ptr<FontFile>> fonts_;         // the open ones, in the list's order
  std::vector<std::pair<size_t, std::string>> waiting_;  // still to come: place, path
  int arrivals_ = 0;
  std::map<std::tuple<std::string, int, int, int, int, unsigned>, Slot> textures_;
  long frame_ = 0;
};

}  // namespace vx
