// Toolchain smoke test for the web build: every library the game links is used once, the results
// are logged line by line, and the last line is "VX_SMOKE PASS n/n" or "VX_SMOKE FAIL f/n".
// The page mirrors the verdict in document.title so a headless browser can read it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/coro.h"

namespace {

// Only check() changes these two counters, and finish() derives the total and the verdict from
// them.
int g_passed = 0;
int g_failed = 0;

// Records one result and carries on, so a failed check does not stop the later ones. The
// conditional yields the counter itself, not a copy, which is why it can be incremented.
void check(bool ok, const char* what, const std::string& detail) {
  (ok ? g_passed : g_failed) += 1;
  std::printf("%s %s: %s\n", ok ? "ok" : "FAIL", what, detail.c_str());
}

// A generator on the project's coroutine header: counts 1..n.
struct Counter {
  struct promise_type {
    int value = 0;
    // Runs before the body of the coroutine and ties the returned Counter to the frame that holds
    // this promise.
    Counter get_return_object() {
      return Counter{vx::coro::coroutine_handle<promise_type>::from_promise(*this)};
    }
    // Suspending at the start means nothing runs until the first resume(), which then goes as far
    // as the first co_yield.
    vx::coro::suspend_always initial_suspend() noexcept { return {}; }
    // Suspending at the end keeps the frame alive, so done() can still be asked and ~Counter() can
    // destroy it. Without this the frame would free itself and the handle would dangle.
    vx::coro::suspend_always final_suspend() noexcept { return {}; }
    // Leaves the value in the promise, where the caller reads it between two resumes.
    vx::coro::suspend_always yield_value(int v) {
      value = v;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  // Takes ownership of the frame: exactly one Counter may hold a given handle, because the
  // destructor destroys it.
  explicit Counter(vx::coro::coroutine_handle<promise_type> h) : handle(h) {}
  // clang 14 moves the object get_return_object() made into the caller: a coroutine's return
  // type must be movable, not only constructible in place.
  Counter(Counter&& other) noexcept : handle(other.handle) { other.handle = {}; }
  Counter& operator=(Counter&&) = delete;
  ~Counter() {
    // A Counter that has been moved from holds an empty handle and must not destroy the frame
    // again.
    if (handle) handle.destroy();
  }
  vx::coro::coroutine_handle<promise_type> handle;
};

Counter countTo(int n) {
  for (int i = 1; i <= n; ++i) co_yield i;
}

void checkCoroutine() {
  Counter counter = countTo(5);
  int sum = 0;
  int resumes = 0;
  // The first resume produces 1. The sixth yields nothing and makes done() true, so the loop ends
  // before the last value is added twice: 1 + 2 + 3 + 4 + 5 = 15 over 5 counted resumes.
  for (counter.handle.resume(); !counter.handle.done(); counter.handle.resume()) {
    sum += counter.handle.promise().value;
    ++resumes;
  }
  check(sum == 15 && resumes == 5, "coroutine",
        "sum " + std::to_string(sum) + " over " + std::to_string(resumes) + " resumes");
}

void checkJson() {
  auto doc = nlohmann::json::parse(R"({"level": 3, "name": "Ёлка"})");
  check(doc["level"] == 3 && doc["name"] == "Ёлка", "json parse", doc.dump());
  std::string caught;
  try {
    (void)nlohmann::json::parse("{\"level\": ");
  } catch (const nlohmann::json::parse_error& e) {
    caught = e.what();
  }
  // The truncated text must throw, and the exception must reach the handler, so this also proves
  // that exceptions work in this build.
  check(!caught.empty(), "json error caught", caught.empty() ? "no exception" : caught);
}

struct ContactCounter : b2ContactListener {
  int begun = 0;
  void BeginContact(b2Contact*) override { ++begun; }
};

void checkBox2d() {
  b2World world(b2Vec2(0.0f, -10.0f));
  ContactCounter contacts;
  world.SetContactListener(&contacts);

  b2BodyDef groundDef;
  // A default definition gives a static body at the origin; with a half-height of 0.5 its top face
  // lies at y 0.5.
  b2Body* ground = world.CreateBody(&groundDef);
  b2PolygonShape groundBox;
  groundBox.SetAsBox(10.0f, 0.5f);
  ground->CreateFixture(&groundBox, 0.0f);

  b2BodyDef boxDef;
  boxDef.type = b2_dynamicBody;
  boxDef.position.Set(0.0f, 4.0f);
  b2Body* box = world.CreateBody(&boxDef);
  b2PolygonShape shape;
  shape.SetAsBox(0.5f, 0.5f);
  box->CreateFixture(&shape, 1.0f);

  // 180 steps of 1/60 s simulate 3 seconds. The box falls 3 m at 10 m/s², which takes about 0.77
  // s, so the rest is time to settle.
  for (int i = 0; i < 180; ++i) world.Step(1.0f / 60.0f, 8, 3);
  // The box comes to rest on the ground's top face (y 0.5) with its centre half a metre up.
  float y = box->GetPosition().y;
  check(std::fabs(y - 1.0f) < 0.05f && contacts.begun >= 1, "box2d",
        "resting at y " + std::to_string(y) + ", contacts " + std::to_string(contacts.begun));
}

// Returns a texture the caller owns, or null if the font or the text could not be prepared;
// frame() then draws no text.
SDL_Texture* checkText(SDL_Renderer* renderer) {
  TTF_Font* font = TTF_OpenFont("/assets/font.ttf", 28);
  check(font != nullptr, "ttf open", font ? "/assets/font.ttf" : TTF_GetError());
  if (!font) return nullptr;
  // Asked separately because SDL_ttf draws a placeholder for a missing glyph, so rendering alone
  // would not reveal it.
  check(TTF_GlyphIsProvided32(font, 0x0416) != 0, "ttf cyrillic glyph", "U+0416");
  SDL_Color ink{20, 20, 60, 255};
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Привет, мир", ink);
  int w = 0, h = 0;
  TTF_SizeUTF8(font, "Привет, мир", &w, &h);
  check(text && text->w == w && w > 100, "ttf render",
        text ? std::to_string(text->w) + "x" + std::to_string(text->h) : TTF_GetError());
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  // The texture has its own copy of the pixels, so the surface can go; freeing a null surface does
  // nothing.
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  return texture;
}

// Reads one pixel of a surface in RGBA order.
SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
  // Transparent black is the answer when the conversion fails, and isStarColour() rejects it.
  SDL_Color c{0, 0, 0, 0};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return c;
  // Rows are pitch bytes apart, which can exceed 4 times the width. x and y are not checked, so
  // they must lie inside the surface.
  auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
  c = SDL_Color{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  SDL_FreeSurface(rgba);
  return c;
}

// The limits are loose so that rounding in rasterising, PNG conversion or rendering does not
// matter; an opaque yellow passes.
bool isStarColour(SDL_Color c) {
  return c.r > 200 && c.g > 150 && c.b < 80 && c.a > 200;
}

SDL_Texture* checkImages(SDL_Renderer* renderer) {
  // SVG rasterised at the size asked for, not at the size written in the file.
  SDL_RWops* file = SDL_RWFromFile("/assets/star.svg", "rb");
  SDL_Surface* star = file ? IMG_LoadSizedSVG_RW(file, 128, 128) : nullptr;
  // The sized SVG loader leaves the stream open, so it is closed here whether or not loading
  // worked.
  if (file) SDL_RWclose(file);
  check(star && star->w == 128 && star->h == 128, "svg load",
        star ? std::to_string(star->w) + "x" + std::to_string(star->h) : IMG_GetError());
  if (!star) return nullptr;
  check(isStarColour(pixelAt(star, 64, 64)) && pixelAt(star, 2, 2).a == 0, "svg pixels",
        "centre filled, corner clear");

  // PNG: written through SDL_image, read back through its stb_image path.
  const char* path = "round-trip.png";  // in the in-memory file system
  bool saved = IMG_SavePNG(star, path) == 0;
  SDL_Surface* back = saved ? IMG_Load(path) : nullptr;
  check(back && back->w == 128 && isStarColour(pixelAt(back, 64, 64)), "png round trip",
        back ? "128x128 read back" : IMG_GetError());
  SDL_FreeSurface(back);

  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, star);
  SDL_FreeSurface(star);
  return texture;
}

void checkAudio() {
  int formats = Mix_Init(MIX_INIT_OGG);
  // Mix_Init returns a mask of the decoders that are ready, so the OGG bit is tested rather than
  // the whole value.
  bool ogg = (formats & MIX_INIT_OGG) != 0;
  check(ogg, "mixer ogg decoder", ogg ? "stb_vorbis" : Mix_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    check(false, "mixer open", Mix_GetError());
    // Mix_LoadWAV converts to the format of the open device, so without one there is nothing to
    // load into.
    return;
  }
  Mix_Chunk* beep = Mix_LoadWAV("/assets/beep.ogg");
  // alen counts decoded bytes. At 44100 Hz, stereo, 16-bit, a frame takes 4 bytes, so 10000 bytes
  // are about 57 ms of sound.
  check(beep && beep->alen > 10000, "mixer load ogg",
        beep ? std::to_string(beep->alen) + " bytes decoded" : Mix_GetError());
  Mix_FreeChunk(beep);
}

// State that main() fills and frame() receives through its void pointer; text and star stay null
// when their checks could not produce a texture.
struct App {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* text = nullptr;
  SDL_Texture* star = nullptr;
  int frames = 0;
};

// Must come after the last check, since it freezes the totals. It also frees the textures without
// clearing the pointers, so no frame may be drawn afterwards; cancelling the loop sees to that.
void finish(App& app) {
  int total = g_passed + g_failed;
  std::string verdict =
      g_failed == 0 ? "VX_SMOKE PASS " + std::to_string(g_passed) + "/" + std::to_string(total)
                    : "VX_SMOKE FAIL " + std::to_string(g_failed) + "/" + std::to_string(total);
  std::printf("%s\n", verdict.c_str());
  EM_ASM({ document.title = UTF8ToString($0); }, verdict.c_str());
  SDL_DestroyTexture(app.text);
  SDL_DestroyTexture(app.star);
  emscripten_cancel_main_loop();
}

void frame(void* arg) {
  App& app = *static_cast<App*>(arg);
  SDL_Event event;
  // The events are thrown away; polling just keeps the queue drained.
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(app.renderer, 240, 236, 226, 255);
  SDL_RenderClear(app.renderer);
  // Centred across the 360-pixel window: (360 - 128) / 2 = 116. The centre of the star is then
  // (180, 264), the pixel read back below.
  SDL_Rect starRect{116, 200, 128, 128};
  SDL_RenderCopy(app.renderer, app.star, nullptr, &starRect);
  if (app.text) {
    int w = 0, h = 0;
    SDL_QueryTexture(app.text, nullptr, nullptr, &w, &h);
    SDL_Rect textRect{(360 - w) / 2, 360, w, h};
    SDL_RenderCopy(app.renderer, app.text, nullptr, &textRect);
  }
  if (++app.frames == 3) {
    // Read back before presenting: the drawn star must be in the frame buffer.
    Uint8 px[4] = {0, 0, 0, 0};
    SDL_Rect centre{180, 264, 1, 1};
    int read = SDL_RenderReadPixels(app.renderer, &centre, SDL_PIXELFORMAT_RGBA32, px, 4);
    check(read == 0 && isStarColour(SDL_Color{px[0], px[1], px[2], 255}), "renderer frame",
          "centre pixel " + std::to_string(px[0]) + "," + std::to_string(px[1]) + "," +
              std::to_string(px[2]));
  }
  SDL_RenderPresent(app.renderer);
  if (app.frames == 3) finish(app);
}

}  // namespace

int main() {
  // Static because the loop calls frame() with its address after main() has stopped running, when
  // a local would be gone.
  static App app;
  bool sdlUp = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0;
  check(sdlUp, "sdl init", sdlUp ? "video and audio" : SDL_GetError());
  app.window = SDL_CreateWindow("Vexlorn smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                360, 640, 0);
  app.renderer =
      app.window ? SDL_CreateRenderer(app.window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (app.renderer) SDL_GetRendererInfo(app.renderer, &info);
  check(app.renderer != nullptr, "renderer", app.renderer ? info.name : SDL_GetError());
  // Without a renderer no frame can be drawn, so the verdict is given at once instead of from the
  // third frame.
  if (!app.renderer) {
    finish(app);
    return 0;
  }
  bool ttfUp = TTF_Init() == 0;
  check(ttfUp, "ttf init", ttfUp ? "FreeType ready" : TTF_GetError());

  checkCoroutine();
  checkJson();
  checkBox2d();
  app.text = checkText(app.renderer);
  app.star = checkImages(app.renderer);
  checkAudio();

  // A rate of 0 follows the browser's animation frames. The final 1 makes the call not return, so
  // finish() is reached from frame() and not from here.
  emscripten_set_main_loop_arg(frame, &app, 0, 1);
  return 0;
}
