#include "platform/render/picture_cache.h"

#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace vx {

namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 2048;

bool isSvg(const std::string& file) {
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

SDL_Surface* loadAt(const std::string& file, int step) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  // An SVG is rasterised to fit step x step, keeping its shape; other pictures load as they are.
  return isSvg(file) ? IMG_LoadSizedSVG_RW(rw, step, step) : IMG_Load_RW(rw, 1);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, PictureCatalog& catalog)
    : renderer_(renderer), catalog_(catalog) {}

PictureCache::~PictureCache() {
  for (auto& [key, slot] : textures_)
    if (slot.tex.texture) SDL_DestroyTexture(slot.tex.texture);
}

int PictureCache::sizeStep(float pixels) {
  for (int k = 0;; ++k) {
    int step = static_cast<int>(std::ceil(kSmallest * std::pow(2.0, k / 2.0) - 1e-3));
    if (step >= kLargest) return kLargest;
    if (step >= pixels) return step;
  }
}

PictureTexture PictureCache::get(const std::string& name, float pixels, const std::string& object) {
  const PictureEntry& entry = catalog_.find(name);
  if (entry.file.empty()) {
    catalog_.reportMissing(name, object);
    return {};
  }
  // Bitmaps have one size; SVGs one per step.
  int step = isSvg(entry.file) ? sizeStep(pixels) : 0;
  auto key = std::make_pair(name, step);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Slot slot;
    slot.tex.border = entry.border;
    if (SDL_Surface* s = loadAt(entry.file, step)) {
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

void PictureCache::endFrame(int frames) {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > frames) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vx
