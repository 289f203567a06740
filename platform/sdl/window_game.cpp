/*
 * Runs the game in an SDL window, from opening the display to the exit code. run() finds the
 * content, builds the renderer, device, sound, host and input, then loops over events, tilt keys,
 * input, services, one host frame, present and wait. Drawing happens in the engine's onDraw
 * callback, which decides whether the picture changed and leaves the answer in drawn_ for the loop
 * to present or skip. The parts refer to one another, so the destructor unhooks and releases them
 * in a fixed order. The helpers at the top size the window and measure time and memory for the
 * optional stats.
 */
#include "platform/sdl/window_game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "platform/audio/mixer_audio.h"
#include "platform/audio/sound_catalog.h"
#include "platform/headless/headless_audio.h"
#include "platform/host/game_host.h"
#include "platform/host/sdl_input.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/service_overlay.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/sdl_device.h"

namespace vx {

namespace {

constexpr int kDefaultW = 540, kDefaultH = 1170;
constexpr double kFrameSeconds = 1.0 / 60;

const char* kNoDisplay =
    "vexlorn: no display to open a window on ($DISPLAY and $WAYLAND_DISPLAY are unset); play "
    "under Xvfb with `xvfb-run ./build/release/app/vexlorn`, or script a play with `vexlorn "
    "--headless --scenario FILE`\n";

double now() {
  // The counter works before SDL_Init, so started_ can be set while the object is constructed. Its
  // origin is arbitrary: only differences between readings mean anything.
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

double cpuSeconds() {
  timespec ts{};
  // Adds up the CPU time of all the process's threads, so the cost of a frame can exceed the wall
  // time it took.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Seconds since the process was started (to the kernel's tick, 10 ms), or -1.
double sinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  // The command name stands in parentheses and may itself contain spaces or parentheses, so the
  // fields are counted from the last one.
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  // Fields after the command: state is field 3, starttime field 22.
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  // Reads and drops fields 3 to 21, which leaves the stream just before field 22.
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long start = 0;
  if (!(rest >> start)) return -1;
  timespec up{};
  clock_gettime(CLOCK_BOOTTIME, &up);
  // The start time is in clock ticks since boot, the same origin as CLOCK_BOOTTIME. With 100 ticks
  // a second, a start of 12345 is 123.45 s; at an uptime of 123.65 s the result is 0.20 s.
  return static_cast<double>(up.tv_sec) + static_cast<double>(up.tv_nsec) / 1e9 -
         static_cast<double>(start) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  // statm counts pages: 25600 resident pages of 4096 bytes are 100 MB. If the file cannot be read
  // the result is 0.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

double peakMb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  // Linux reports ru_maxrss in kilobytes, so a single division gives megabytes.
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// A graphics card to draw with: a DRM render node, or NVIDIA's own device. Without one OpenGL
// is a software rasteriser (llvmpipe: 60 MB of LLVM and more CPU than SDL's software renderer).
bool gpuPresent() {
  std::error_code ec;
  // Passing the error code makes a missing /dev/dri an empty loop instead of an exception. rfind
  // from position 0 is a prefix test: renderD128 matches, card0 does not.
  for (auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
}

// A phone's portrait shape that fits on the display, unless the options give a size.
void windowSize(const WindowOptions& o, int& w, int& h) {
  w = o.width > 0 ? o.width : kDefaultW;
  h = o.height > 0 ? o.height : kDefaultH;
  // Either size alone turns the fitting off: a width of 800 with no height gives 800 by 1170 even
  // on a lower display.
  if (o.width > 0 || o.height > 0) return;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 0.92) {
    // Both sides shrink by one factor to keep the shape. With 1040 usable points the limit is
    // 956.8, so k is about 0.818 and the window becomes 441 by 956.
    double k = usable.h * 0.92 / h;
    w = static_cast<int>(w * k);
    h = static_cast<int>(h * k);
  }
}

// Owns the SDL window and renderer and everything built on them. It is meant for a single run();
// the destructor copes with a run that stopped at any stage, since what was not created is still
// null.
class WindowGame {
 public:
  WindowGame(const WindowOptions& o, const char* argv0) : options_(o), argv0_(argv0) {}
  ~WindowGame();
  int run();

 private:
  bool open();
  void handle(const SDL_Event& e);
  void updateScreen();
  void followTextFocus();
  void readTiltKeys(float dt);
  void printStats(const char* when);

  WindowOptions options_;
  const char* argv0_;
  double started_ = now();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<SdlDevice> device_;
  DesktopServices services_;
  std::unique_ptr<MixerAudio> mixer_;
  std::unique_ptr<HeadlessAudio> silent_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<SdlInput> input_;
  SDL_Sensor* sensor_ = nullptr;
  Vec2 screenPx_{1, 1}, pixelsPerPoint_{1, 1};
  bool quit_ = false;
  bool textInput_ = false;
  bool drawn_ = false;  // the last frame was drawn (not idle)
  bool redraw_ = true;  // draw the next frame even when it looks the same (the window was exposed)
  long frames_ = 0;
  // Stats: the cost of frames since the last report.
  double statFrom_ = 0, statCpuFrom_ = 0;
  long statFrames_ = 0, statDrawn_ = 0;
};

WindowGame::~WindowGame() {
  // The engine must let go of the scene renderer and of the callback that captures this object
  // before they are destroyed.
  if (host_) {
    setScreenRenderer(&host_->engine(), nullptr);
    host_->engine().onDraw = nullptr;
  }
  // The host goes before the sound output and the scene, because it was given a reference to the
  // one and its engine drew through the other.
  host_.reset();
  mixer_.reset();
  // Released while the SDL renderer still exists, since the scene was built on it.
  scene_.reset();
  if (sensor_) SDL_SensorClose(sensor_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowGame::open() {
  // Touches are the game's fingers; SDL's mouse copies of them (and the reverse) would count
  // every touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL's software renderer then draws straight into the window, not through OpenGL.
  if (!gpuPresent() && !std::getenv("SDL_RENDER_DRIVER"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The hints above come before this call because SDL reads them while it initialises or creates
  // windows and textures; set later, some would have no effect.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  int w, h;
  windowSize(options_, w, h);
  window_ = SDL_CreateWindow("Vexlorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_, 180, 320);
  // A driver named in SDL's own environment variable is tried even when no graphics card was
  // found.
  if (gpuPresent() || std::getenv("SDL_RENDER_DRIVER"))
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Also the fallback when the accelerated renderer could not be created. The caller reads SDL's
  // null result here as a failed start.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  return renderer_ != nullptr;
}

// Needs input_, so run() creates that before the first call; later calls come from size changes.
void WindowGame::updateScreen() {
  // Mouse positions come in window points; the game works in drawable pixels (high-DPI).
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  float w = static_cast<float>(dw), h = static_cast<float>(dh);
  screenPx_ = {w, h};
  // A window of 540 by 1170 points with an output of 1080 by 2340 pixels gives 2 and 2. The max
  // keeps a zero window size from dividing by zero.
  pixelsPerPoint_ = {w / static_cast<float>(std::max(ww, 1)),
                     h / static_cast<float>(std::max(wh, 1))};
  input_->setScreen(screenPx_, pixelsPerPoint_);
}

void WindowGame::handle(const SDL_Event& e) {
  // The order sets who gets an event: the local services first, then the game's input, and the
  // switch sees only what both left. A press taken by an advert or the share panel therefore does
  // not also reach the game.
  if (services_.local.takes(e, screenPx_, pixelsPerPoint_)) return;
  if (input_->handle(e, now())) return;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) quit_ = true;
      // Backspace and Enter do not arrive as SDL_TEXTINPUT, so they are applied to the focused
      // field here, while typed characters come through the case below.
      if (InputField* f = InputField::focusedField()) {
        if (e.key.keysym.sym == SDLK_BACKSPACE) f->backspace();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) f->endEdit();
      }
      break;
    case SDL_TEXTINPUT:
      if (InputField* f = InputField::focusedField()) f->insertText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      // In these cases the window's contents may be lost although the scene is unchanged, so the
      // idle check has to be overridden for one frame.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        redraw_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreen();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        bool paused = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        // Losing the focus pauses the game and the mixer together, and gaining it resumes both.
        // With silent output there is no mixer to tell.
        host_->pause(paused);
        if (mixer_) mixer_->pauseAll(paused);
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      host_->pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      host_->pause(false);
      break;
    default:
      break;
  }
}

void WindowGame::followTextFocus() {
  bool want = InputField::focusedField() != nullptr;
  // Acts only when the focus appears or disappears, so SDL's text input is not restarted on every
  // frame. Moving from one field to another changes nothing.
  if (want == textInput_) return;
  textInput_ = want;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void WindowGame::readTiltKeys(float dt) {
  const Uint8* k = SDL_GetKeyboardState(nullptr);
  // Each key state is 0 or 1, so an axis is -1, 0 or 1 and opposite keys cancel out. SDL refreshes
  // the array while events are polled, which is why the loop polls first.
  input_->tiltKeys(k[SDL_SCANCODE_RIGHT] - k[SDL_SCANCODE_LEFT],
                   k[SDL_SCANCODE_UP] - k[SDL_SCANCODE_DOWN], dt);
}

void WindowGame::printStats(const char* when) {
  double wall = now() - statFrom_, cpu = cpuSeconds() - statCpuFrom_;
  // With no frames counted nothing is printed, which avoids a division by zero, but the baselines
  // below are still set. Otherwise 0.24 s of CPU over 120 frames prints as 2 ms a frame.
  if (statFrames_ > 0)
    std::printf(
        "vexlorn stats (%s): %ld frames (%ld drawn) in %.2f s, cpu %.3f ms a frame, "
        "resident %.1f MB, peak %.1f MB\n",
        when, statFrames_, statDrawn_, wall, cpu * 1000 / static_cast<double>(statFrames_),
        residentMb(), peakMb());
  std::fflush(stdout);
  // Read again after printing, so the cost of the report itself is not charged to the next
  // interval.
  statFrom_ = now();
  statCpuFrom_ = cpuSeconds();
  statFrames_ = statDrawn_ = 0;
}

// Returns 0 after a normal end, 1 for content errors at the start or during play, 2 when no
// content folder is found and 3 when the display cannot be opened.
int WindowGame::run() {
  bool hasDisplay =
      std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
  if (!hasDisplay || !open()) {
    std::fputs(kNoDisplay, stderr);
    return 3;
  }
  AssetPaths given;
  given.content = findContentDir(options_.content, argv0_);
  given.twemoji = options_.art;
  if (given.content.empty()) {
    std::fprintf(stderr, "vexlorn: no content folder found; give --content DIR\n");
    return 2;
  }
  AssetPaths paths = findAssetPaths(given, argv0_);
  setAssetPaths(paths);
  if (std::string art = missingArtWarning(paths); !art.empty()) Log::warning(art);

  scene_ = std::make_unique<SceneRenderer>(renderer_, paths);
  device_ = std::make_unique<SdlDevice>(renderer_);
  mixer_ = MixerAudio::open(SoundCatalog::shared());
  if (!mixer_) silent_ = std::make_unique<HeadlessAudio>();
  // The cast gives both branches the common type AudioOut. The host gets a reference, so whichever
  // output was chosen has to outlive it.
  AudioOut& audio = mixer_ ? static_cast<AudioOut&>(*mixer_) : *silent_;
  host_ = std::make_unique<GameHost>(*device_, audio, services_.services());
  ContentIssues issues;
  if (!host_->loadContent(paths.content, issues)) {
    std::fprintf(stderr, "vexlorn: the content has errors:\n%s", issues.show().c_str());
    return 1;
  }
  Engine& engine = host_->engine();
  input_ = std::make_unique<SdlInput>(engine.input());
  updateScreen();
  // Captures this object and the engine by reference; the destructor clears the callback before
  // the host goes.
  engine.onDraw = [this, &engine] {
    scene_->setShake(device_->shakeOffset(static_cast<double>(SDL_GetTicks64()) / 1000.0));
    // An idle screen is left as it is: no drawing, no present.
    drawn_ = services_.local.takeChanged() || redraw_ || options_.drawEveryFrame ||
             scene_->frameChanged(engine);
    if (drawn_) {
      scene_->draw(engine);
      drawServiceOverlay(renderer_, scene_->texts(), services_.local.network,
                         &services_.local.sharePanel, screenPx_);
    }
    // Cleared only after the decision above has used it, so one exposure forces one draw.
    redraw_ = false;
  };
  setScreenRenderer(&engine, scene_.get());
  for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
  // SDL may begin with text input switched on; stopping it here makes the real state agree with
  // textInput_, which starts as false.
  SDL_StopTextInput();

  std::string prefs = options_.prefs.empty() ? Prefs::defaultPath("vexlorn") : options_.prefs;
  // The purchases file is placed relative to the store, so the store's path is settled first, and
  // the file is opened before the game starts.
  services_.purchases.open(LocalPurchases::fileBeside(prefs));
  host_->start(prefs);
  SDL_RenderPresent(renderer_);
  // The frame presented above counts, so a limit of 10 leaves nine passes of the loop.
  frames_ = 1;
  if (options_.stats) {
    std::printf(
        "vexlorn stats: first frame drawn %.0f ms after the process started (%.0f ms "
        "after main), renderer %s\n",
        sinceProcessStart() * 1000, (now() - started_) * 1000, [this] {
          SDL_RendererInfo info;
          return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
        }());
    // No loop frames have been counted yet, so this prints nothing and only sets the baselines,
    // keeping start-up out of the first running report.
    printStats("start");
  }

  double last = now(), nextReport = last + 2;
  while (!quit_ && host_->running()) {
    double frameStart = now();
    for (SDL_Event e; SDL_PollEvent(&e);) handle(e);
    if (quit_) break;
    // Limits the step the game sees: after a stall of 2 s it advances by 0.1 s, and it never gets
    // a step of zero.
    float dt = static_cast<float>(std::clamp(frameStart - last, 0.001, 0.1));
    last = frameStart;
    readTiltKeys(dt);
    input_->update(frameStart);
    services_.local.update(dt);
    host_->frame(dt);
    if (!host_->contentError().empty()) {
      // A level file built after the start is broken: the game stops as it would at the start.
      std::fprintf(stderr, "vexlorn: the content has errors:\n%s", host_->contentError().c_str());
      host_->quit();
      return 1;
    }
    followTextFocus();
    // An idle frame is not presented, because after a present the back buffer's contents are
    // undefined until they are drawn again.
    if (drawn_) SDL_RenderPresent(renderer_);
    if (drawn_) ++statDrawn_;
    ++frames_;
    ++statFrames_;
    if (options_.frames > 0 && frames_ >= options_.frames) break;
    if (options_.stats && now() >= nextReport) {
      printStats("running");
      nextReport = now() + 2;
    }
    // Without vertical sync (a software renderer, a virtual display) keep to 60 frames a second.
    double left = frameStart + kFrameSeconds - now();
    // A frame that took 5 ms leaves about 11.67 ms, cut to a delay of 11, so rounding does not
    // overshoot. Idle frames need this wait even with vertical sync, as they present nothing that
    // would block.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  }
  if (options_.stats) printStats("end");
  host_->quit();
  return 0;
}

}  // namespace

int runWindowGame(const WindowOptions& options, const char* argv0) {
  // A local object, so its destructor closes the window and SDL on each return path of run(),
  // after the exit code is known.
  WindowGame game(options, argv0);
  return game.run();
}

}  // namespace vx
