// The game in a phone's browser. The page (index.html, pre.js) mounts the store's folder from
// IndexedDB before main runs; main opens the canvas, loads the content packed into vexlorn.data
// and hands the browser's animation frames to the game: input since the last frame, one frame of
// the real length, the picture drawn by the shared scene renderer.
#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "platform/audio/deferred_audio.h"
#include "platform/audio/mixer_audio.h"
#include "platform/audio/sound_catalog.h"
#include "platform/headless/headless_audio.h"
#include "platform/host/game_host.h"
#include "platform/host/sdl_input.h"
#include "platform/render/asset_paths.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/service_overlay.h"
#include "platform/web/web_app.h"
#include "platform/web/web_device.h"
#include "platform/web/web_keyboard.h"

namespace vx {

namespace {

// Where the build packs the files (platform/web/CMakeLists.txt).
AssetPaths packedPaths() {
  AssetPaths p;
  p.content = "/content";
  p.twemoji = "/twemoji";
  p.sounds = "/sounds";
  // The main font's letters of the game's texts come with the program's data, its others and the
  // fallback with the later pictures (web/stage-assets.mjs).
  p.fonts = {"/fonts/Comfortaa-Bold.ttf", "/fonts/Comfortaa-Bold-all.ttf",
             "/fonts/DejaVuSans-Bold.ttf"};
  // The pictures the first screens do not draw come after the first frame (the page's later.js),
  // unless the page read them before the start (a repeat visit).
  p.listFolders = true;
  p.picturesLater = EM_ASM_INT({
                      return Module.vexlornLater && Module.vexlornLater.pictures.state == "in";
                    }) == 0;
  return p;
}

// A long gap between frames (the tab was in the background) counts as one ordinary frame, so a
// timer does not jump ahead by minutes.
constexpr double kLongestFrameSeconds = 0.1;

// A phase of the start-up done: a performance mark in the page ("vexlorn:<phase>").
void mark(const char* phase) {
  EM_ASM({ Module.vexlornPage.mark(UTF8ToString($0)); }, phase);
}

void fail(const std::string& message) {
  std::fprintf(stderr, "vexlorn: %s\n", message.c_str());
  EM_ASM({ Module.vexlornPage.fatal(UTF8ToString($0)); }, message.c_str());
}

// Whether the code that builds the later level files has come: they are built after the first
// frame, by the program's second part (page/split.js), or, in a program not split, once the
// later pictures are settled (page/later.js). The split's count runs hold both back, so that code
// is counted out of the first part. A level started before then is built on the spot.
bool lateCodeIn() {
  return EM_ASM_INT({
           var second = Module.vexlornSecondPart;
           if (second && second.state() != "none") return second.state() == "in" ? 1 : 0;
           var pictures = Module.vexlornLater && Module.vexlornLater.pictures;
           return pictures && (pictures.state == "in" || pictures.state == "failed") ? 1 : 0;
         }) != 0;
}

// The first screen's pictures as rasterised on an earlier visit, kept by the page
// (page/pixels.js); what the first frame rasterises anew is handed to it to keep.
class PagePixels : public PixelStore {
 public:
  bool find(const std::string& key, int& w, int& h) override {
    const int size =
        EM_ASM_INT({ return Module.vexlornPixels.size(UTF8ToString($0)); }, key.c_str());
    w = size / 65536;
    h = size % 65536;
    return size > 0;
  }
  void copy(const std::string& key, unsigned char* rgba) override {
    EM_ASM({ Module.vexlornPixels.copy(UTF8ToString($0), $1); }, key.c_str(), rgba);
  }
  // The page's copy goes to the graphics card as it is: no surface made, cleared and filled with
  // it in the program's memory first (some megabytes with the question open).
  SDL_Texture* texture(SDL_Renderer* renderer, const std::string& key, int w, int h) override {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    // Bound by SDL (the renderer's context current, its texture unit active), filled by the page.
    bool filled = SDL_GL_BindTexture(t, nullptr, nullptr) == 0 &&
                  EM_ASM_INT({ return Module.vexlornPixels.upload(UTF8ToString($0), GLctx); },
                             key.c_str()) != 0;
    SDL_GL_UnbindTexture(t);
    if (!filled) {
      SDL_DestroyTexture(t);
      return nullptr;
    }
    return t;
  }
  // Held until the first frame is out: copying them is not the first frame's work.
  void keep(const std::string& key, SDL_Surface* rgba) override { held_.emplace_back(key, rgba); }
  // Hands what the first frame rasterised to the page, which writes it to its cache later.
  void handOver() {
    for (auto& [key, s] : held_) {
      EM_ASM({ Module.vexlornPixels.keep(UTF8ToString($0), $1, $2, $3); }, key.c_str(), s->w, s->h,
             s->pixels);
      SDL_FreeSurface(s);
    }
    held_.clear();
    EM_ASM({ Module.vexlornPixels.firstScreenDrawn(); });
  }

 private:
  std::vector<std::pair<std::string, SDL_Surface*>> held_;
};
PagePixels pagePixels;
bool pixelsHandedOver = false;

}  // namespace

WebApp& WebApp::instance() {
  static WebApp app;
  return app;
}

bool WebApp::open() {
  // Keys go to the canvas only, so the hidden text input gets Backspace and the arrows.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // Fingers are fingers: no mouse events made up from them, and no finger from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fail(std::string("the canvas cannot be opened: ") + SDL_GetError());
    return false;
  }
  // The page sizes the canvas through CSS; SDL follows it, in device pixels.
  // The window is made for the OpenGL ES 2 renderer at once: otherwise SDL makes it again when
  // the renderer asks for that, resizing the canvas twice more.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  window_ = SDL_CreateWindow("Vexlorn", 0, 0, 390, 844,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    fail(std::string("WebGL is not available: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  updateScreenSize();
  mark("canvas");

  AssetPaths paths = packedPaths();
  setAssetPaths(paths);
  // The sounds come after the first frame (the page's later.js fetches their pack); the game
  // plays silently until then and the output opens once they are in (soundsArrived).
  auto sound = std::make_unique<DeferredAudio>();
  sound_ = sound.get();
  audio_ = std::move(sound);
  EM_ASM({ Module.vexlornPage.sound = "later"; });
  mark("sound");
  host_ = std::make_unique<GameHost>(device_, *audio_, services_.services());
  ContentIssues issues;
  if (!host_->loadContent(paths.content, issues)) {
    fail("the game's content cannot be loaded:\n" + issues.show());
    return false;
  }
  host_->setLateContent(false);  // until lateCodeIn
  mark("content");
  scene_ = std::make_unique<SceneRenderer>(renderer_, paths);
  scene_->pictures().setPixelStore(&pagePixels);
  Engine& engine = host_->engine();
  input_ = std::make_unique<SdlInput>(engine.input());
  input_->setScreen(device_.screenSize(), {pixelRatio_, pixelRatio_});
  engine.onDraw = [this] {
    if (!firstDrawn_) mark("scene");
    scene_->draw(host_->engine());
    drawServiceOverlay(renderer_, scene_->texts(), services_.local.network, nullptr,
                       device_.screenSize());
    if (!firstDrawn_) {
      mark("draw");
      // Only the first screen's pictures are kept between visits.
      scene_->pictures().setPixelStore(nullptr);
    } else if (firstFrameShown_ && !pixelsHandedOver) {
      // A frame after the first one shown: the browser shows the frame drawn in the first
      // animation frame, so the copies (tens of ms on a phone) would hold that one up.
      pixelsHandedOver = true;
      pagePixels.handOver();
    }
    firstDrawn_ = true;
  };
  setScreenRenderer(&engine, scene_.get());
  mark("drawing");
  return true;
}

void WebApp::start() {
  const std::string prefs = Prefs::defaultPath("vexlorn");
  services_.purchases.open(LocalPurchases::fileBeside(prefs));
  services_.purchases.setAfterSave([] { EM_ASM({ Module.vexlornPage.syncStore(); }); });
  host_->start(prefs, 1.0f / 60);
  host_->prefs().setAfterFlush([] { EM_ASM({ Module.vexlornPage.syncStore(); }); });
  // The first frame may have flushed before the hook was there.
  EM_ASM({ Module.vexlornPage.syncStore(); });
  SDL_RenderPresent(renderer_);
  lastFrameMs_ = emscripten_get_now();
  EM_ASM({ Module.vexlornPage.started(); });
  mark("started");
}

void WebApp::updateScreenSize() {
  int w = 0, h = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (w <= 0 || h <= 0) return;
  device_.setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  pixelRatio_ = ww > 0 ? static_cast<float>(w) / ww : 1.0f;
  if (input_) input_->setScreen(device_.screenSize(), {pixelRatio_, pixelRatio_});
}

void WebApp::readEvents(double nowSeconds) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Fingers (the browser's touch identifiers, the same while a finger is down), the mouse,
    // the wheel: the same translation as the window's.
    if (services_.local.takes(e, device_.screenSize(), {pixelRatio_, pixelRatio_})) continue;
    if (input_->handle(e, nowSeconds)) continue;
    switch (e.type) {
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_RESIZED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          updateScreenSize();
        } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN) {
          host_->pause(true);
          pauseSound(true);
        } else if (e.window.event == SDL_WINDOWEVENT_SHOWN) {
          host_->pause(false);
          pauseSound(false);
          lastFrameMs_ = emscripten_get_now();
        }
        break;
      default:
        break;
    }
  }
}

void WebApp::picturesArrived() {
  if (scene_) scene_->picturesArrived();
}

void WebApp::soundsArrived() {
  if (sound_->attached()) return;
  // The shared sound output looks for a sound device first; the browser always has its Web
  // Audio, which SDL reaches through this driver.
  setenv("SDL_AUDIODRIVER", "emscripten", 1);
  std::unique_ptr<MixerAudio> mixer = MixerAudio::open(SoundCatalog::shared());
  const char* state = mixer ? "mixer" : "unavailable";
  if (mixer) {
    mixer_ = mixer.get();
    sound_->attach(std::move(mixer));
    // The tab went to the background before the sounds came: the music waits for it too.
    if (paused_) mixer_->pauseAll(true);
  } else {
    std::fprintf(stderr, "vexlorn: no sound (%s): %s\n", state, SDL_GetError());
    sound_->attach(std::make_unique<HeadlessAudio>());
  }
  EM_ASM({ Module.vexlornPage.sound = UTF8ToString($0); }, state);
}

bool WebApp::loopPlaying() {
  return sound_ && sound_->loopPlaying();
}

void WebApp::pauseSound(bool paused) {
  paused_ = paused;
  if (mixer_) mixer_->pauseAll(paused);
}

void WebApp::frame() {
  double now = emscripten_get_now();
  double dt = std::clamp((now - lastFrameMs_) / 1000.0, 0.0, kLongestFrameSeconds);
  lastFrameMs_ = now;
  readEvents(now / 1000.0);
  input_->update(now / 1000.0);
  services_.local.update(static_cast<float>(dt));
  host_->frame(static_cast<float>(dt));
  if (!lateContent_ && host_->contentLeft() > 0 && lateCodeIn()) {
    lateContent_ = true;
    host_->setLateContent(true);
  }
  if (!contentFailed_ && !host_->contentError().empty()) {
    contentFailed_ = true;
    fail("the game's content cannot be loaded:\n" + host_->contentError());
  }
  SDL_RenderPresent(renderer_);
  keyboard_.afterFrame();
  stats_.add(emscripten_get_now() - now);
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    EM_ASM({ Module.vexlornPage.firstFrame(); });
  }
}

void FrameStats::add(double ms) {
  if (recent.size() < kKept)
    recent.push_back(ms);
  else
    recent[count % kKept] = ms;
  ++count;
}

std::string FrameStats::json() const {
  std::vector<double> sorted = recent;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double v : sorted) sum += v;
  auto at = [&](double q) {
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, size_t(q * sorted.size()))];
  };
  char buf[160];
  std::snprintf(buf, sizeof buf, "{\"frames\":%ld,\"meanMs\":%.3f,\"p95Ms\":%.3f,\"maxMs\":%.3f}",
                count, sorted.empty() ? 0.0 : sum / sorted.size(), at(0.95),
                sorted.empty() ? 0.0 : sorted.back());
  return buf;
}

}  // namespace vx

int main() {
  vx::WebApp& app = vx::WebApp::instance();
  if (!app.open()) return 1;
  app.start();
  emscripten_set_main_loop([] { vx::WebApp::instance().frame(); }, 0, 0);
  return 0;
}
