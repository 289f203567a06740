/*
 * Walks a scene once to draw it, or just to hash what it would show. The walk takes the world's
 * sprites first, then the canvases, and mixes what they show into hash_ before drawing. With dry_
 * set nothing is drawn, and frameChanged() compares the hash with drawnHash_, saved by the last
 * draw(). A new value that affects the picture therefore has to be mixed in ahead of the dry_
 * check, or an idle screen misses its changes. Tint and clip pass down the interface tree in
 * UiState copies, the caret in caretText_.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/exact.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vx {

namespace {

// The clamp keeps the cast in range: 1.2 becomes 255, where 306 would wrap round to 50. Halves
// round up, so 0.5 gives 128.
Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// SDL keeps both mods on the texture between copies, so they have to be set again before a copy in
// another colour.
void tintTexture(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
  SDL_SetTextureAlphaMod(t, channel(c.a));
}

// Fills out even when returning false. {0, 0, 100, 50} and {80, 10, 50, 50} give {80, 10, 20, 40};
// rectangles that merely touch count as apart.
bool intersect(const Rect& a, const Rect& b, Rect& out) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return out.w > 0 && out.h > 0;
}

template <class T>
T* enabledComponent(const GameObject& o) {
  for (auto& c : o.components())
    if (!c->removed() && c->enabled() && isExactly<T>(*c)) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace

// What the interface objects above pass down: the tint of a button (pressed, not interactable),
// the alpha of canvas groups, and the clip of masks.
struct SceneRenderer::UiState {
  Color tint{1, 1, 1, 1};
  bool clipped = false;
  Rect clip;
};

// pictures_ is built from catalog_, so catalog_ has to stay declared before it: members are
// initialised in declaration order.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const AssetPaths& paths)
    : renderer_(renderer),
      catalog_(paths),
      pictures_(renderer, catalog_),
      texts_(renderer, paths.fonts, paths.picturesLater) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::mix(const void* data, size_t n) {
  // FNV-1a over what a frame shows.
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

// The length keeps neighbouring strings apart: "ab" then "c" would otherwise feed the same bytes
// as "a" then "bc".
void SceneRenderer::mixText(const std::string& s) {
  mix(s.data(), s.size());
  mixValue(s.size());
}

bool SceneRenderer::frameChanged(const Engine& engine) {
  dry_ = true;
  pass(engine);
  dry_ = false;
  return hash_ != drawnHash_;
}

void SceneRenderer::draw(const Engine& engine) {
  if (!sceneChecked_ && !engine.roots().empty()) {
    sceneChecked_ = true;
    catalog_.checkScene(engine);
  }
  pass(engine);
  drawnHash_ = hash_;
  pictures_.endFrame();
  texts_.endFrame();
}

void SceneRenderer::picturesArrived() {
  catalog_.picturesArrived();
  texts_.fontsArrived();
  sceneChecked_ = false;
}

void SceneRenderer::pass(const Engine& engine) {
  hash_ = 14695981039346656037ull;
  // With the arrival counts in the hash, a scene that has not changed itself still counts as
  // changed once they move.
  mixValue(catalog_.arrivals());
  mixValue(texts_.arrivals());
  const Camera* cam = engine.mainCamera();
  Color bg = cam ? cam->background : Color{0, 0, 0, 1};
  Vec2 screen = engine.screenSize();
  mixValue(bg);
  mixValue(screen);
  mixValue(shake_);
  if (!dry_) {
    // The renderer keeps its viewport and clip from earlier drawing, so both are reset first. The
    // clear comes before the shake shifts the viewport, which leaves the uncovered edge in the
    // background colour.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (shake_.x != 0 || shake_.y != 0) {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      SDL_Rect vp{static_cast<int>(std::lround(shake_.x)), static_cast<int>(std::lround(shake_.y)),
                  w, h};
      SDL_RenderSetViewport(renderer_, &vp);
    }
  }
  drawWorld(engine);
  Canvas::collect(engine, canvases_);
  for (Canvas* c : canvases_) drawCanvas(*c);
  setClip(nullptr);
  if (!dry_) SDL_RenderSetViewport(renderer_, nullptr);
}

// ---- The world ----

void SceneRenderer::collectSprites(GameObject& o, std::vector<SpriteRenderer*>& out) {
  // Parents come before children, which gives the scene order that drawWorld() sorts from. The
  // caller has checked that o is active; an inactive child drops out with its subtree.
  for (auto& c : o.components())
    if (!c->removed() && c->enabled() && isExactly<SpriteRenderer>(*c)) {
      auto* s = static_cast<SpriteRenderer*>(c.get());
      if (s->color.a > 0) out.push_back(s);
    }
  for (auto& child : o.children())
    if (child->activeSelf() && !child->pendingRemoval()) collectSprites(*child, out);
}

void SceneRenderer::drawWorld(const Engine& engine) {
  const Camera* cam = engine.mainCamera();
  if (!cam) return;
  sprites_.clear();
  for (auto& root : engine.roots())
    if (root->activeSelf() && !root->pendingRemoval()) collectSprites(*root, sprites_);
  // The sort has to be stable: sprites A, B, C with orders 1, 0, 1 are drawn B, A, C, so A stays
  // under C.
  std::stable_sort(sprites_.begin(), sprites_.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  Vec2 screen = engine.screenSize();
  float upp = cam->unitsPerPixel();
  Vec2 c = cam->gameObject().position().xy();
  mixValue(upp);
  mixValue(c);
  for (SpriteRenderer* s : sprites_) drawSprite(engine, *s, upp, c, screen);
}

void SceneRenderer::drawSprite(const Engine&, SpriteRenderer& s, float upp, Vec2 cam, Vec2 screen) {
  Affine2 m = s.gameObject().worldMatrix();
  mixText(s.picture.name);
  mixValue(m);
  mixValue(s.color);
  mixValue(s.size);
  mixValue(s.flipX);
  // A sprite without a picture shows nothing (an emptied slot, a cleared mark).
  if (dry_ || s.picture.name.empty()) return;
  // The sprite's axes and centre on the screen (y down).
  float fx = s.flipX ? -1.0f : 1.0f;
  // The matrix columns are the sprite's axes in world units; dividing by upp gives pixels, and the
  // minus turns y downwards. An unturned, unscaled 2 by 1 sprite at upp 0.01 gives u = (200, 0)
  // and v = (0, -100), so v points up the screen.
  Vec2 u{m.a * s.size.x * fx / upp, -m.b * s.size.x * fx / upp};
  Vec2 v{m.c * s.size.y / upp, -m.d * s.size.y / upp};
  Vec2 centre{(m.tx - cam.x) / upp + screen.x / 2, screen.y / 2 - (m.ty - cam.y) / upp};
  float lu = u.length(), lv = v.length();
  if (lu < 0.5f || lv < 0.5f) return;
  // No corner is further from the centre than half of lu + lv, so what is dropped here is off the
  // screen at any angle.
  if (centre.x + lu + lv < 0 || centre.y + lu + lv < 0 || centre.x - lu - lv > screen.x ||
      centre.y - lu - lv > screen.y)
    return;
  PictureTexture p = pictures_.get(s.picture.name, std::max(lu, lv), s.gameObject().path());
  if (p.waiting) return;
  Color col = s.color;
  // The sign tells a mirrored sprite: u = (200, 0), v = (0, -100) gives -20000, while flipX makes
  // u (-200, 0) and the result +20000. The angle then comes from -u, as the horizontal flip
  // already reverses that axis.
  float det = u.x * v.y - u.y * v.x;
  bool square = std::fabs(u.x * v.x + u.y * v.y) < 1e-3f * lu * lv;
  if (p.texture && square) {
    // A turned (and perhaps mirrored) rectangle: the texture's right is u, its down is -v.
    bool mirrored = det > 0;
    double angle = mirrored ? std::atan2(-u.y, -u.x) : std::atan2(u.y, u.x);
    SDL_FRect dst{centre.x - lu / 2, centre.y - lv / 2, lu, lv};
    tintTexture(p.texture, col);
    SDL_RenderCopyExF(renderer_, p.texture, nullptr, &dst, angle * kRadToDeg, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return;
  }
  // Skewed (a turned child of a stretched parent), or the magenta stand-in: four corners.
  SDL_Color vc = p.texture
                     ? SDL_Color{channel(col.r), channel(col.g), channel(col.b), channel(col.a)}
                     : SDL_Color{kPlaceholder[0], kPlaceholder[1], kPlaceholder[2], 255};
  Vec2 hu = u * 0.5f, hv = v * 0.5f;
  Vec2 corners[4] = {centre - hu + hv, centre + hu + hv, centre - hu - hv, centre + hu - hv};
  SDL_Vertex vs[4];
  const float tex[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // SDL_RenderGeometry ignores the texture's colour and alpha mods, so the tint has to be in the
  // vertices.
  for (int i = 0; i < 4; ++i) vs[i] = {{corners[i].x, corners[i].y}, vc, {tex[i][0], tex[i][1]}};
  const int idx[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer_, p.texture, vs, 4, idx, 6);
}

// ---- The interface ----

void SceneRenderer::setClip(const Rect* clip) {
  mixValue(clip ? *clip : Rect{-1, -1, -1, -1});
  if (dry_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Rounds outwards to keep partly covered pixels: x 10.6 with width 5.2 becomes 10 to 16, 6 wide.
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
             static_cast<int>(std::ceil(clip->x + clip->w) - std::floor(clip->x)),
             static_cast<int>(std::ceil(clip->y + clip->h) - std::floor(clip->y))};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Neither mixes anything nor looks at dry_, so callers have to leave a dry walk before they get
// here.
void SceneRenderer::fillRect(const Rect& r, Color c) {
  if (c.a <= 0) return;
  // An opaque fill needs no blending (much cheaper for a software renderer).
  SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  SDL_FRect f{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &f);
}

void SceneRenderer::placeholder(const Rect& r) {
  fillRect(r, {kPlaceholder[0] / 255.0f, kPlaceholder[1] / 255.0f, kPlaceholder[2] / 255.0f, 1});
}

// Clearing the caret keeps a field seen in the previous canvas or frame from carrying over.
void SceneRenderer::drawCanvas(Canvas& canvas) {
  caretText_ = nullptr;
  mixValue(&canvas);
  UiState state;
  drawUiObject(canvas.gameObject(), canvas, state);
  setClip(nullptr);
}

// Works on a copy of the parent's state, so siblings do not affect each other; nested groups of
// alpha 0.5 multiply to 0.25. A tint without alpha, or an object that placeUi() cannot place,
// leaves out the whole subtree.
void SceneRenderer::drawUiObject(GameObject& o, Canvas& canvas, const UiState& parent) {
  UiState state = parent;
  if (auto* g = enabledComponent<CanvasGroup>(o)) state.tint.a *= g->alpha;
  if (auto* b = enabledComponent<Button>(o)) state.tint = times(state.tint, b->tint());
  if (state.tint.a <= 0) return;

  UiPlacement place;
  if (!placeUi(o, place) || !place.canvas) return;
  Rect r = place.canvas->canvasToScreen(place.rect);
  float pxPerUnit = place.canvas->scaleFactor() * place.scale.y;

  // Set before the loops below, because drawText() recognises the field's text by this pointer, on
  // this object or in a child.
  if (auto* f = enabledComponent<InputField>(o); f && f->focused() && f->caretVisible())
    caretText_ = f->textComponent.get();
  for (auto& c : o.components()) {
    if (c->removed() || !c->enabled()) continue;
    if (isExactly<Image>(*c))
      drawImage(*static_cast<Image*>(c.get()), o, r, state);
    else if (isExactly<Text>(*c))
      drawText(*static_cast<Text*>(c.get()), r, pxPerUnit, state);
  }

  // A mask cuts from the children on; the object's own image and text were drawn under the
  // parent's clip.
  UiState inner = state;
  if (enabledComponent<RectMask>(o)) {
    Rect clip = r;
    if (parent.clipped && !intersect(parent.clip, r, clip)) return;  // nothing inside shows
    inner.clipped = true;
    inner.clip = clip;
  }
  for (auto& child : o.children()) {
    if (!child->activeSelf() || child->pendingRemoval()) continue;
    if (enabledComponent<Canvas>(*child)) continue;  // a canvas of its own, drawn in its order
    if (inner.clipped != parent.clipped || inner.clip != parent.clip)
      setClip(inner.clipped ? &inner.clip : nullptr);
    drawUiObject(*child, canvas, inner);
  }
  // Puts the parent's clip back, or siblings drawn later would be cut by this mask.
  if (inner.clipped != parent.clipped || inner.clip != parent.clip)
    setClip(parent.clipped ? &parent.clip : nullptr);
}

void SceneRenderer::drawImage(Image& image, GameObject& o, const Rect& r, const UiState& state) {
  Image* img = &image;
  if (r.w <= 0 || r.h <= 0) return;
  Color col = times(img->color, state.tint);
  mixText(img->picture.name);
  mixValue(r);
  mixValue(col);
  mixValue(img->preserveAspect);
  if (col.a <= 0 || dry_) return;
  if (img->picture.name.empty()) {
    fillRect(r, col);
    return;
  }
  SDL_FRect dst{r.x, r.y, r.w, r.h};
  PictureTexture p;
  // This first lookup supplies the proportions. A 50 by 50 picture in a 200 by 100 box gets k =
  // min(4, 2) = 2: 100 by 100, starting 50 from the left.
  if (img->preserveAspect) {
    p = pictures_.get(img->picture.name, std::max(r.w, r.h), o.path());
    if (p.texture && p.w > 0 && p.h > 0) {
      const float pw = static_cast<float>(p.w), ph = static_cast<float>(p.h);
      float k = std::min(r.w / pw, r.h / ph);
      dst = {r.x + (r.w - pw * k) / 2, r.y + (r.h - ph * k) / 2, pw * k, ph * k};
    }
  }
  // Made up at its exact size on whole pixels: one copy without scaling.
  dst = {std::round(dst.x), std::round(dst.y), std::round(dst.x + dst.w) - std::round(dst.x),
         std::round(dst.y + dst.h) - std::round(dst.y)};
  // Rounding the edges, not the width, lets neighbours meet: 10.4 with width 5.2 runs from 10 to
  // 16, and an image starting at 15.6 also starts at 16.
  if (dst.w < 1 || dst.h < 1) return;
  const unsigned char tint[4] = {channel(col.r), channel(col.g), channel(col.b), channel(col.a)};
  bool tinted = false;
  p = pictures_.getExact(img->picture.name, static_cast<int>(dst.w), static_cast<int>(dst.h), tint,
                         o.path(), tinted);
  if (p.waiting) return;
  if (!p.texture) {
    placeholder(r);
    return;
  }
  // When tinted is true the colour is already in the pixels, and col would multiply it a second
  // time.
  tintTexture(p.texture, tinted ? Color{1, 1, 1, 1} : col);
  if (p.border > 0)
    drawNineParts(renderer_, p, dst.x, dst.y, dst.w, dst.h);
  else
    SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
}

void SceneRenderer::drawText(Text& t, const Rect& r, float pxPerUnit, const UiState& state) {
  Color col = times(t.color, state.tint);
  int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * pxPerUnit));
  TextAlignment a = t.align();
  bool caret = caretText_ == &t;
  mixText(t.text);
  mixValue(r);
  mixValue(col);
  mixValue(px);
  mixValue(a);
  mixValue(caret);
  if (dry_) return;
  if (col.a <= 0 || px < 1 || (t.text.empty() && !caret)) return;
  if (!texts_.hasFont()) {
    // No font at all: a box where the text would be, so the screen still reads as broken.
    placeholder({r.x, r.y + r.h / 2 - 2, r.w, 4});
    return;
  }
  unsigned rgb = static_cast<unsigned>(channel(col.r)) << 16 |
                 static_cast<unsigned>(channel(col.g)) << 8 | static_cast<unsigned>(channel(col.b));
  TextTexture tt = texts_.get(t.text, px, static_cast<int>(std::floor(r.w)), a.horizontal,
                              static_cast<int>(std::floor(r.h)), rgb);
  // In a box at x 100, 200 wide, a text 50 wide starts at 100 (left), 250 (right) or 175 (centre).
  auto placeX = [&](float w) {
    return a.horizontal < 0 ? r.x : a.horizontal > 0 ? r.x + r.w - w : r.x + (r.w - w) / 2;
  };
  auto placeY = [&](float h) {
    return a.vertical > 0 ? r.y : a.vertical < 0 ? r.y + r.h - h : r.y + (r.h - h) / 2;
  };
  if (tt.texture) {
    const float w = static_cast<float>(tt.w), h = static_cast<float>(tt.h);
    SDL_FRect dst{std::round(placeX(w)), std::round(placeY(h)), w, h};
    // The colour went into texts_.get() as rgb, so white here leaves it alone and the mod adds
    // just the alpha.
    tintTexture(tt.texture, {1, 1, 1, col.a});
    SDL_RenderCopyF(renderer_, tt.texture, nullptr, &dst);
  }
  if (caret) {
    // At the end of the (one-line) text, as tall as a line.
    int size = tt.texture ? tt.pixelSize : px;
    float w = static_cast<float>(texts_.lineWidth(t.text, size));
    float lh = static_cast<float>(texts_.lineHeight(size));
    float x = placeX(w) + w + 2;
    // Size 56 gives a caret 4 wide, and small sizes stop at 2; a 30 pixel line gives a height of
    // 24, starting 3 below its top.
    fillRect(
        {x, placeY(lh) + lh * 0.1f, std::max(2.0f, static_cast<float>(size) / 14.0f), lh * 0.8f},
        col);
  }
}

}  // namespace vx
