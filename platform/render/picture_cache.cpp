#include "platform/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

// An SVG's bytes rasterised to fit step x step, keeping its shape.
SDL_Surface* rasterise(const std::string& svg, int step) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  // Unlike IMG_Load_RW, the sized SVG loader leaves the source open.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, step, step);
  SDL_RWclose(rw);
  return surface;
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
  int bx = static_cast<int>(std::lround(p.border * pw));
  int by = static_cast<int>(std::lround(p.border * ph));
  float dx = std::min(static_cast<float>(bx) * k, w / 2);
  float dy = std::min(static_cast<float>(by) * k, h / 2);
  // Whole pixels at the seams, so neighbouring parts neither overlap nor leave a gap.
  float xs[4] = {x, std::round(x + dx), std::round(x + w - dx), x + w};
  float ys[4] = {y, std::round(y + dy), std::round(y + h - dy), y + h};
  // The source's spans: border, middle, border. A border of half the picture (a pill) leaves
  // no middle, so the middle stretches the picture's central line of pixels.
  auto spans = [](int size, int border, int(&at)[3], int(&len)[3]) {
    at[0] = 0, len[0] = border;
    at[2] = size - border, len[2] = border;
    if (size - 2 * border > 0)
      at[1] = border, len[1] = size - 2 * border;
    else
      at[1] = std::max(0, std::min(size - 1, size / 2)), len[1] = size > 0 ? 1 : 0;
  };
  int us[3], uw[3], vs[3], vh[3];
  spans(p.w, bx, us, uw);
  spans(p.h, by, vs, vh);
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

std::string PictureCache::pixelKey(const std::string& svg, int step) {
  // FNV-1a over the file's bytes: a changed picture is a new key.
  unsigned long long hash = 14695981039346656037ull;
  for (char c : svg) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char key[40];
  std::snprintf(key, sizeof key, "%016llx-%d", hash, step);
  return key;
}

SDL_Surface* PictureCache::loadSvg(const std::string& file, int step) {
  std::string svg;
  if (!readWholeFile(file, svg)) return nullptr;
  if (!store_) return rasterise(svg, step);
  const std::string key = pixelKey(svg, step);
  int w = 0, h = 0;
  if (store_->find(key, w, h) && fitsStep(w, h, step)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s && packedRgba(s)) {
      store_->copy(key, static_cast<unsigned char*>(s->pixels));
      return s;
    }
    if (s) SDL_FreeSurface(s);
  }
  SDL_Surface* s = rasterise(svg, step);
  if (s && packedRgba(s)) {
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
  auto key = std::make_pair(name, step);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Slot slot;
    slot.tex.border = entry.border;
    // Bitmaps load as they are.
    if (SDL_Surface* s = step ? loadSvg(entry.file, step) : IMG_Load(entry.file.c_str())) {
      slot.tex.opaque = fullyOpaque(s);
      slot.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
      slot.tex.w = s->w;
      slot.tex.h = s->h;
      SDL_FreeSurface(s);
      if (slot.tex.texture) {
        SDL_SetTextureBlendMode(slot.tex.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.tex.texture, SDL_ScaleModeLinear);
      }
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
    PictureTexture src =
        get(name, static_cast<float>(nineParts ? std::min(w, h) : std::max(w, h)), object);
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
    slot.tex = {t, w, h, 0, opaque};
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
