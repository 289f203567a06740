#include "platform/render/picture_cache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/content/whole_file.h"

namespace vx {

namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 2048;

bool isSvg(const std::string& file) {
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

// An SVG's bytes rasterised to fit step x step (or w x h), keeping its shape.
SDL_Surface* rasterise(const std::string& svg, int step, int h = 0) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  // Unlike IMG_Load_RW, the sized SVG loader leaves the source open.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, step, h ? h : step);
  SDL_RWclose(rw);
  return surface;
}

// The nine parts' corner size along a side of `size` pixels, as drawNineParts cuts it.
int cornerPixels(float border, int size) {
  return static_cast<int>(std::lround(border * static_cast<float>(size)));
}

// Pixels of an even middle a cut texture keeps between its corners (a graphics card's filtering
// reads one beyond a part's edge: those are alike too).
constexpr int kMiddleKept = 4;

// An SVG whose root tag is only <svg xmlns="..." viewBox="0 0 W H"> with whole W and H: its
// size in the root's units and what lies between the root's tags. Only such a picture is cut:
// its content can be placed anew under a root of our own with the very scale of the whole.
struct PlainSvg {
  int w = 0, h = 0;
  std::string inner;
};

bool plainSvg(const std::string& svg, PlainSvg& out) {
  size_t at = svg.find("<svg");
  if (at == std::string::npos || at + 4 >= svg.size() ||
      !std::isspace(static_cast<unsigned char>(svg[at + 4])))
    return false;
  at += 4;
  bool viewBox = false;
  for (;;) {
    while (at < svg.size() && std::isspace(static_cast<unsigned char>(svg[at]))) ++at;
    if (at >= svg.size()) return false;
    if (svg[at] == '>') break;
    size_t eq = svg.find('=', at);
    if (eq == std::string::npos || eq + 1 >= svg.size()) return false;
    std::string name = svg.substr(at, eq - at);
    const char quote = svg[eq + 1];
    if (quote != '"' && quote != '\'') return false;
    size_t end = svg.find(quote, eq + 2);
    if (end == std::string::npos) return false;
    std::string value = svg.substr(eq + 2, end - eq - 2);
    at = end + 1;
    if (name == "viewBox") {
      // "0 0 W H": four whole numbers, spaces or commas between.
      int numbers[4] = {}, n = 0;
      for (size_t i = 0; i <= value.size();) {
        if (i < value.size() && (value[i] == ' ' || value[i] == ',')) {
          ++i;
          continue;
        }
        if (i == value.size()) break;
        if (n == 4 || !std::isdigit(static_cast<unsigned char>(value[i]))) return false;
        long v = 0;
        for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
          if ((v = v * 10 + (value[i] - '0')) > 100000) return false;
        numbers[n++] = static_cast<int>(v);
      }
      if (n != 4 || numbers[0] != 0 || numbers[1] != 0 || numbers[2] <= 0 || numbers[3] <= 0)
        return false;
      out.w = numbers[2], out.h = numbers[3];
      viewBox = true;
    } else if (name != "xmlns" && name.rfind("xmlns:", 0) != 0 && name != "version") {
      return false;  // a size, an aspect rule, a style of the root...: drawn whole
    }
  }
  const size_t close = svg.rfind("</svg>");
  if (!viewBox || close == std::string::npos || close < at + 1) return false;
  out.inner = svg.substr(at + 1, close - at - 1);
  return true;
}

// The whole picture's pixels [x0, x0 + w) x [y0, y0 + h) as rasterise(svg, step) makes them
// (at `scale`, from the whole raster's origin shifted by whole pixels), into `to` at (tx, ty).
bool rasterisePart(const PlainSvg& svg, float scale, int x0, int y0, int w, int h, SDL_Surface* to,
                   int tx, int ty) {
  // A root of w x h units drawn at w x h pixels (a scale of exactly 1) around the content
  // scaled as the whole is. The scale in twelve decimals reads back as the very float (checked;
  // whole numbers printed: no float formatting pulled into the first frame's code).
  const long long micro = std::llround(static_cast<double>(scale) * 1e12);
  if (micro <= 0 || static_cast<float>(static_cast<double>(micro) / 1e12) != scale) return false;
  char number[48];
  std::snprintf(number, sizeof number, "%lld.%012lld", micro / 1000000000000LL,
                micro % 1000000000000LL);
  char head[256];
  std::snprintf(head, sizeof head,
                R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">)svg"
                R"svg(<g transform="matrix(%s 0 0 %s %d %d)">)svg",
                w, h, number, number, -x0, -y0);
  const std::string text = head + svg.inner + "</g></svg>";
  SDL_Surface* part = rasterise(text, w, h);
  if (!part) return false;
  const bool fits = part->w == w && part->h == h &&
                    part->format->format == SDL_PIXELFORMAT_RGBA32 &&
                    to->format->format == SDL_PIXELFORMAT_RGBA32;
  if (fits)
    for (int y = 0; y < h; ++y)
      std::memcpy(static_cast<Uint8*>(to->pixels) + (ty + y) * to->pitch + tx * 4,
                  static_cast<const Uint8*>(part->pixels) + y * part->pitch,
                  static_cast<size_t>(w) * 4);
  SDL_FreeSurface(part);
  return fits;
}

// How a nine-part picture at a size step is cut: the whole raster's size and scale (computed
// as the SVG loader computes them), its corners, and the columns and rows left out.
struct Cut {
  PlainSvg svg;
  float scale = 0;
  int w = 0, h = 0, bx = 0, by = 0, cutW = 0, cutH = 0;
};

// Whether a picture's entry lets it be cut at a size step: nine parts, an even middle, large.
bool mayCut(const PictureEntry& entry, int step) {
  return step >= PictureCache::kCutFrom && entry.border > 0 && (entry.evenX || entry.evenY);
}

// False when there is nothing to leave out (small, no even middle, not a plain SVG).
bool planCut(const std::string& svg, int step, const PictureEntry& entry, Cut& cut) {
  if (!mayCut(entry, step) || !plainSvg(svg, cut.svg)) return false;
  const float vw = static_cast<float>(cut.svg.w), vh = static_cast<float>(cut.svg.h);
  cut.scale = std::min(static_cast<float>(step) / vw, static_cast<float>(step) / vh);
  cut.w = static_cast<int>(std::ceil(vw * cut.scale));
  cut.h = static_cast<int>(std::ceil(vh * cut.scale));
  cut.bx = cornerPixels(entry.border, cut.w);
  cut.by = cornerPixels(entry.border, cut.h);
  cut.cutW = entry.evenX ? std::max(0, cut.w - 2 * cut.bx - kMiddleKept) : 0;
  cut.cutH = entry.evenY ? std::max(0, cut.h - 2 * cut.by - kMiddleKept) : 0;
  return cut.cutW > 0 || cut.cutH > 0;
}

// The cut picture: the corners as the whole raster has them, kMiddleKept pixels of the middle
// between them, rasterised part by part (two or four).
SDL_Surface* rasteriseCut(const Cut& c) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, c.w - c.cutW, c.h - c.cutH, 32, SDL_PIXELFORMAT_RGBA32);
  // The first corners with the middle kept, then the last corners.
  struct Span {
    int from, len, to;
  };
  const Span xs[2] = {{0, c.cutW ? c.bx + kMiddleKept : c.w, 0},
                      {c.w - c.bx, c.bx, c.bx + kMiddleKept}};
  const Span ys[2] = {{0, c.cutH ? c.by + kMiddleKept : c.h, 0},
                      {c.h - c.by, c.by, c.by + kMiddleKept}};
  bool ok = s != nullptr;
  for (int j = 0; ok && j < (c.cutH ? 2 : 1); ++j)
    for (int i = 0; ok && i < (c.cutW ? 2 : 1); ++i)
      ok = rasterisePart(c.svg, c.scale, xs[i].from, ys[j].from, xs[i].len, ys[j].len, s, xs[i].to,
                         ys[j].to);
  if (!ok && s) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return s;
}

// A kept size that can be what rasterise() made of a key: the picture fits step x step with its
// larger side filling it (give or take the rounding up of a side).
bool fitsStep(int w, int h, int step) {
  return w > 0 && h > 0 && w <= step + 1 && h <= step + 1 && std::max(w, h) >= step - 1;
}

// RGBA surfaces' rows are w * 4 bytes with nothing between them: the store's form.
bool packedRgba(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_RGBA32 && s->pitch == s->w * 4;
}

bool fullyOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  bool opaque = s->format->BytesPerPixel == 4;
  for (int y = 0; opaque && y < s->h; ++y) {
    const Uint32* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

void drawNineParts(SDL_Renderer* r, const PictureTexture& p, float x, float y, float w, float h) {
  // Texture sizes are far below 2^24: exact in a float.
  const float pw = static_cast<float>(p.w), ph = static_cast<float>(p.h);
  float k = std::min(w / pw, h / ph);
  int bx = cornerPixels(p.border, p.w);
  int by = cornerPixels(p.border, p.h);
  float dx = std::min(static_cast<float>(bx) * k, w / 2);
  float dy = std::min(static_cast<float>(by) * k, h / 2);
  // Whole pixels at the seams, so neighbouring parts neither overlap nor leave a gap.
  float xs[4] = {x, std::round(x + dx), std::round(x + w - dx), x + w};
  float ys[4] = {y, std::round(y + dy), std::round(y + h - dy), y + h};
  // The source's spans: border, middle, border (the middle narrower by the cut). A border of
  // half the picture (a pill) leaves no middle, so the middle stretches the picture's central
  // line of pixels.
  auto spans = [](int size, int border, int cut, int(&at)[3], int(&len)[3]) {
    at[0] = 0, len[0] = border;
    at[2] = size - cut - border, len[2] = border;
    if (size - 2 * border > 0)
      at[1] = border, len[1] = size - 2 * border - cut;
    else
      at[1] = std::max(0, std::min(size - 1, size / 2)), len[1] = size > 0 ? 1 : 0;
  };
  int us[3], uw[3], vs[3], vh[3];
  spans(p.w, bx, p.cutW, us, uw);
  spans(p.h, by, p.cutH, vs, vh);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      SDL_Rect src{us[i], vs[j], uw[i], vh[j]};
      SDL_FRect d{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (src.w > 0 && src.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopyF(r, p.texture, &src, &d);
    }
}

PictureCache::PictureCache(SDL_Renderer* renderer, PictureCatalog& catalog)
    : renderer_(renderer), catalog_(catalog) {
  SDL_RendererInfo info;
  madeUp_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

PictureCache::~PictureCache() {
  for (auto& [key, slot] : textures_)
    if (slot.tex.texture) SDL_DestroyTexture(slot.tex.texture);
  for (auto& [key, slot] : exact_)
    if (slot.tex.texture) SDL_DestroyTexture(slot.tex.texture);
}

std::string PictureCache::pixelKey(const std::string& svg, int step, int cutW, int cutH) {
  // FNV-1a over the file's bytes: a changed picture is a new key.
  unsigned long long hash = 14695981039346656037ull;
  for (char c : svg) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char key[64];
  if (cutW || cutH)
    std::snprintf(key, sizeof key, "%016llx-%d-cut%dx%d", hash, step, cutW, cutH);
  else
    std::snprintf(key, sizeof key, "%016llx-%d", hash, step);
  return key;
}

SDL_Surface* PictureCache::loadSvg(const std::string& file, int step, const PictureEntry* entry,
                                   int& cutW, int& cutH, SDL_Texture*& made) {
  cutW = cutH = 0;
  made = nullptr;
  std::string svg;
  if (!readWholeFile(file, svg)) return nullptr;
  // A cut picture's size follows from its entry and the SVG's root: known before rasterising.
  Cut cut;
  const bool cuts = entry && planCut(svg, step, *entry, cut);
  std::string key;
  if (store_) {
    key = pixelKey(svg, step, cuts ? cut.cutW : 0, cuts ? cut.cutH : 0);
    int w = 0, h = 0;
    const bool fits =
        store_->find(key, w, h) &&
        (cuts ? w == cut.w - cut.cutW && h == cut.h - cut.cutH : fitsStep(w, h, step));
    if (fits) made = store_->texture(renderer_, key, w, h);
    if (made) {
      if (cuts) cutW = cut.cutW, cutH = cut.cutH;
      return nullptr;
    }
    SDL_Surface* s =
        fits ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (s && packedRgba(s)) {
      store_->copy(key, static_cast<unsigned char*>(s->pixels));
      if (cuts) cutW = cut.cutW, cutH = cut.cutH;
      return s;
    }
    if (s) SDL_FreeSurface(s);
  }
  SDL_Surface* s = cuts ? rasteriseCut(cut) : nullptr;
  if (s) {
    cutW = cut.cutW, cutH = cut.cutH;
  } else {
    // Not cut (or a part would not rasterise): the whole picture, kept under its own key.
    if (cuts && store_) key = pixelKey(svg, step);
    s = rasterise(svg, step);
  }
  if (store_ && s && packedRgba(s)) {
    ++s->refcount;
    store_->keep(key, s);
  }
  return s;
}

int PictureCache::sizeStep(float pixels) {
  for (int k = 0;; ++k) {
    int step = static_cast<int>(std::ceil(kSmallest * std::pow(2.0, k / 2.0) - 1e-3));
    if (step >= kLargest) return kLargest;
    if (static_cast<float>(step) >= pixels) return step;
  }
}

PictureTexture PictureCache::get(const std::string& name, float pixels, const std::string& object) {
  return load(name, pixels, object, false);
}

PictureTexture PictureCache::getNineParts(const std::string& name, float pixels,
                                          const std::string& object) {
  return load(name, pixels, object, cuts_);
}

PictureTexture PictureCache::load(const std::string& name, float pixels, const std::string& object,
                                  bool cut) {
  const PictureEntry& entry = catalog_.find(name);
  if (entry.file.empty()) {
    // A picture still to come is not remembered: each draw looks again until it is there.
    PictureTexture none;
    none.waiting = entry.waiting;
    if (!entry.waiting) catalog_.reportMissing(name, object);
    return none;
  }
  // Bitmaps have one size; SVGs one per step.
  int step = isSvg(entry.file) ? sizeStep(pixels) : 0;
  // Only pictures that may be cut have a second texture per step.
  cut = cut && mayCut(entry, step);
  auto key = std::make_tuple(name, step, cut);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Slot slot;
    slot.tex.border = entry.border;
    // Bitmaps load as they are.
    SDL_Texture* made = nullptr;
    SDL_Surface* s =
        step ? loadSvg(entry.file, step, cut ? &entry : nullptr, slot.tex.cutW, slot.tex.cutH, made)
             : IMG_Load(entry.file.c_str());
    int w = 0, h = 0;
    if (made) {
      // From the store: whether it is opaque is not known (it is drawn blended, which looks the
      // same).
      slot.tex.texture = made;
      SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
    } else if (s) {
      slot.tex.opaque = fullyOpaque(s);
      slot.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
      w = s->w, h = s->h;
      SDL_FreeSurface(s);
    }
    if (slot.tex.texture) {
      slot.tex.w = w + slot.tex.cutW;
      slot.tex.h = h + slot.tex.cutH;
      SDL_SetTextureBlendMode(slot.tex.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(slot.tex.texture, SDL_ScaleModeLinear);
    }
    if (!slot.tex.texture) catalog_.reportMissing(name, object);
    it = textures_.emplace(key, slot).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex;
}

PictureTexture PictureCache::getExact(const std::string& name, int w, int h,
                                      const unsigned char tint[4], const std::string& object,
                                      bool& tinted) {
  unsigned rgba = static_cast<unsigned>(tint[0]) << 24 | static_cast<unsigned>(tint[1]) << 16 |
                  static_cast<unsigned>(tint[2]) << 8 | static_cast<unsigned>(tint[3]);
  auto key = std::make_tuple(name, w, h, rgba);
  auto it = exact_.find(key);
  tinted = false;
  if (it == exact_.end()) {
    // The source at the size it is drawn from: a nine-part picture's corners at the scale that
    // fits it into the smaller side, a stretched one at the larger side. One rasterisation.
    const bool nineParts = catalog_.find(name).border > 0;
    PictureTexture src = nineParts ? getNineParts(name, static_cast<float>(std::min(w, h)), object)
                                   : get(name, static_cast<float>(std::max(w, h)), object);
    if (!src.texture || !madeUp_ || !SDL_RenderTargetSupported(renderer_)) return src;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return src;
    // Made up with the pixels copied as they are (no blending over the empty texture, which
    // would darken the soft edges), then drawn blended like any picture.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(src.texture, tint[0], tint[1], tint[2]);
    SDL_SetTextureAlphaMod(src.texture, tint[3]);
    if (src.border > 0) {
      drawNineParts(renderer_, src, 0, 0, static_cast<float>(w), static_cast<float>(h));
    } else {
      SDL_Rect all{0, 0, w, h};
      SDL_RenderCopy(renderer_, src.texture, nullptr, &all);
    }
    SDL_SetTextureBlendMode(src.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);
    // An opaque picture is copied over what is below without blending.
    bool opaque = src.opaque && src.border <= 0 && tint[3] == 255;
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Slot slot;
    slot.tex = {t, w, h, 0, 0, 0, opaque};
    exactBytes_ += 4L * w * h;
    it = exact_.emplace(key, slot).first;
  }
  it->second.lastUsed = frame_;
  tinted = true;
  return it->second.tex;
}

void PictureCache::endFrame(int frames) {
  ++frame_;
  auto sweep = [&](auto& map, int keep, bool exact) {
    for (auto it = map.begin(); it != map.end();) {
      if (frame_ - it->second.lastUsed > keep) {
        if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
        if (exact) exactBytes_ -= 4L * it->second.tex.w * it->second.tex.h;
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(textures_, frames, false);
  // Made-up textures are many while a window is being resized: past 48 MB only this frame's stay.
  sweep(exact_, exactBytes_ > (48L << 20) ? 0 : frames, true);
}

}  // namespace vx
