/*
 * Turns strings into textures and keeps them until they have gone unused for a number of frames.
 * On a miss, get picks a font that has the letters, renders the text, shrinks it if a height limit
 * asks for that, and stores the result under the requested parameters. Each font file stays in
 * memory and is opened once per pixel size on demand. Files still to come wait in a list until
 * fontsArrived opens them and drops the textures that lacked letters. The cache owns the textures
 * it hands out, so callers must not destroy them or keep them past endFrame or fontsArrived.
 */
#include "platform/render/text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/content/whole_file.h"
#include "engine/core/log.h"
#include "platform/render/line_breaks.h"

namespace vx {

namespace {

// The code points of a UTF-8 string (malformed bytes are skipped).
std::vector<Uint32> codePoints(const std::string& s) {
  std::vector<Uint32> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The continuation bytes that follow; -1: not a first byte.
    int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray continuation byte, or a sequence cut off by the end of the string, is passed over
    // one byte at a time.
    if (more < 0 || i + static_cast<size_t>(more) >= s.size()) {
      ++i;
      continue;
    }
    const size_t n = static_cast<size_t>(more);
    const Uint32 first = c;
    // The mask keeps the first byte's payload: 0x1f, 0x0f or 0x07 for one, two or three following
    // bytes. D0 96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416, the letter Ж.
    Uint32 cp = n == 0 ? first : first & (0x3fu >> n);
    for (size_t k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::vector<std::string>& fontFiles, bool later)
    : renderer_(renderer) {
  // SDL_ttf counts its initialisations, so this one is paired with the TTF_Quit in the destructor.
  TTF_Init();
  for (size_t i = 0; i < fontFiles.size(); ++i) {
    std::string bytes;
    // Without `later` nothing is read here and addFont gets empty bytes, which tell it to read the
    // file itself. The index goes along so that a late font still takes its place in the order of
    // preference.
    if (later && !readWholeFile(fontFiles[i], bytes))
      waiting_.emplace_back(i, fontFiles[i]);
    else
      addFont(i, fontFiles[i], std::move(bytes));
  }
  if (fonts_.empty() && waiting_.empty())
    Log::error(
        "no font could be opened (install fonts-comfortaa or fonts-dejavu-core): "
        "texts are drawn as boxes");
}

void TextCache::addFont(size_t order, const std::string& path, std::string bytes) {
  if ((bytes.empty() && !readWholeFile(path, bytes)) || bytes.empty()) {
    Log::error("font " + path + " cannot be read; the next font of the list stands in");
    return;
  }
  auto f = std::make_unique<FontFile>();
  f->order = order;
  f->path = path;
  f->bytes = std::move(bytes);
  // Keeps fonts_ sorted by place in the list: with files 0 and 2 open, a late file 1 goes in
  // between them.
  size_t at = 0;
  while (at < fonts_.size() && fonts_[at]->order < order) ++at;
  fonts_.insert(fonts_.begin() + static_cast<std::ptrdiff_t>(at), std::move(f));
  // A trial opening that finds unusable files early. The handle stays in the size map, and fontFor
  // uses the same size 32 for its glyph checks.
  if (!font(at, 32)) {
    Log::error("font " + path + " cannot be opened: " + TTF_GetError());
    fonts_.erase(fonts_.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

void TextCache::fontsArrived() {
  if (waiting_.empty()) return;
  ++arrivals_;
  std::vector<std::pair<size_t, std::string>> arrived;
  // The waiting list is emptied first, so a file that fails now is reported once and not waited
  // for again.
  arrived.swap(waiting_);
  for (auto& [order, path] : arrived) addFont(order, path, {});
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Texts whose letters were all found keep their textures. With no font open at all, get stores
    // nothing, so those texts need no clearing.
    if (it->second.lacking) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Must run while the renderer still exists, since the textures belong to it. Fonts are closed
// before TTF_Quit and before their bytes go, which happens when the members are destroyed after
// this body.
TextCache::~TextCache() {
  for (auto& [key, slot] : textures_)
    if (slot.tex.texture) SDL_DestroyTexture(slot.tex.texture);
  for (auto& f : fonts_)
    for (auto& [size, font] : f->sizes) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TextCache::font(size_t index, int pixelSize) {
  FontFile& f = *fonts_[index];
  auto it = f.sizes.find(pixelSize);
  if (it != f.sizes.end()) return it->second;
  // The memory is not copied: an open font keeps reading from f.bytes, so they must stay unchanged
  // until it is closed. FontFile sits behind a unique_ptr so that growing fonts_ does not move
  // them.
  SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed opening is stored as nullptr too, so it is not tried again on every call.
  f.sizes[pixelSize] = font;
  return font;
}

// Spaces and control characters are not looked up, so a text of nothing else gets the first font.
// The fallback index 0 is valid only when fonts_ is not empty, which the callers check beforehand.
size_t TextCache::fontFor(const std::string& text, bool* whole) {
  if (whole) *whole = true;
  std::vector<Uint32> cps = codePoints(text);
  for (size_t i = 0; i < fonts_.size(); ++i) {
    TTF_Font* f = font(i, 32);
    bool all = true;
    for (Uint32 cp : cps)
      if (cp > ' ' && !TTF_GlyphIsProvided32(f, cp)) {
        all = false;
        break;
      }
    if (all) return i;
  }
  if (whole) *whole = false;
  return 0;
}

TextTexture TextCache::render(const std::string& text, size_t fontIndex, int pixelSize,
                              int wrapWidth, int hAlign, unsigned rgb) {
  TextTexture out;
  out.pixelSize = pixelSize;
  TTF_Font* f = font(fontIndex, pixelSize);
  if (!f) return out;
  TTF_SetFontWrappedAlign(f, hAlign < 0   ? TTF_WRAPPED_ALIGN_LEFT
                             : hAlign > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Color ink{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                static_cast<Uint8>(rgb), 255};
  SDL_Surface* s = nullptr;
  if (wrapWidth > 0) {
    // The breaks are chosen here (even lines, numbers kept with their units); the lines all fit,
    // so the font's own wrapping only honours them.
    std::string lines = breakLines(text, wrapWidth, [f](const std::string& line) {
      int w = 0, h = 0;
      TTF_SizeUTF8(f, line.c_str(), &w, &h);
      return w;
    });
    s = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), ink, static_cast<Uint32>(wrapWidth));
  } else {
    s = TTF_RenderUTF8_Blended(f, text.c_str(), ink);
  }
  if (!s) return out;
  out.texture = SDL_CreateTextureFromSurface(renderer_, s);
  out.w = s->w;
  out.h = s->h;
  SDL_FreeSurface(s);
  // Blended text has its soft edges in the alpha channel; without blending the glyphs would sit in
  // a solid box.
  if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return out;
}

TextTexture TextCache::get(const std::string& text, int pixelSize, int wrapWidth, int hAlign,
                           int maxHeight, unsigned rgb) {
  if (text.empty() || fonts_.empty() || pixelSize < 1) return {};
  // The key holds the requested size, not the shrunken one, so a text that had to shrink is found
  // directly next time.
  auto key = std::make_tuple(text, pixelSize, wrapWidth, hAlign, maxHeight, rgb);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    bool whole = true;
    size_t fi = fontFor(text, &whole);
    TextTexture t = render(text, fi, pixelSize, wrapWidth, hAlign, rgb);
    // Too tall for its rectangle: smaller steps until it fits, down to 60 %.
    for (int size = pixelSize; maxHeight > 0 && t.texture && t.h > maxHeight;) {
      // From 40 the steps are 36, 32, 28 and 25; the next, 22, is below 60 % (24) and ends the
      // loop. The size 25 texture is then kept even if it is still too tall.
      size = size * 9 / 10;
      if (size < pixelSize * 6 / 10 || size < 6) break;
      SDL_DestroyTexture(t.texture);
      t = render(text, fi, size, wrapWidth, hAlign, rgb);
    }
    it = textures_.emplace(key, Slot{t, frame_, !whole}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.tex;
}

// Uses the same font choice as get, so the width matches the text as drawn on one line without
// shrinking.
int TextCache::lineWidth(const std::string& text, int pixelSize) {
  if (fonts_.empty() || text.empty()) return 0;
  TTF_Font* f = font(fontFor(text), pixelSize);
  int w = 0, h = 0;
  if (f) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

int TextCache::lineHeight(int pixelSize) {
  if (fonts_.empty()) return pixelSize;
  TTF_Font* f = font(0, pixelSize);
  return f ? TTF_FontHeight(f) : pixelSize;
}

void TextCache::endFrame(int frames) {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // With 300 frames, a text last used in frame 10 survives frame 310 and goes in frame 311.
    if (frame_ - it->second.lastUsed > frames) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vx
