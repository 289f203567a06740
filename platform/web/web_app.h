// The running game in the page: one per page, driven by the browser's animation frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/math/vec.h"
#include "platform/host/game_host.h"
#include "platform/host/sdl_input.h"
#include "platform/web/web_device.h"
#include "platform/web/web_keyboard.h"
#include "platform/web/web_services.h"

struct SDL_Window;
struct SDL_Renderer;

namespace vx {

class DeferredAudio;
class MixerAudio;
class SceneRenderer;

// How long the game's part of recent frames took (events, game logic, drawing calls).
struct FrameStats {
  static constexpr size_t kKept = 600;
  std::vector<double> recent;
  long count = 0;
  void add(double ms);
  void reset() { recent.clear(), count = 0; }
  // {"frames":N,"meanMs":..,"p95Ms":..,"maxMs":..} over the kept frames.
  std::string json() const;
};

class WebApp {
 public:
  static WebApp& instance();

  // The canvas, the content and the drawing; false (with the reason on the page) on failure.
  bool open();
  // A new process of the game on the store the page loaded from IndexedDB.
  void start();
  void frame();

  GameHost& host() { return *host_; }
  KeyboardBridge& keyboard() { return keyboard_; }
  FrameStats& stats() { return stats_; }
  // The advert and share stand-ins (the browser tests read where their buttons are).
  LocalServices& localServices() { return services_.local; }
  Vec2 screenSize() { return device_.screenSize(); }
  // Device pixels per CSS pixel of the canvas.
  float pixelRatio() const { return pixelRatio_; }
  bool running() const { return host_ && host_->running(); }
  // The pictures that were to come are in their folders (or will not come): they are drawn
  // from the next frame.
  void picturesArrived();
  // The sounds are in their folder (the page fetched them after the first frame): the sound
  // output opens and the music starts.
  void soundsArrived();
  // Whether a looping clip (the music) plays on the opened output.
  bool loopPlaying();

 private:
  WebApp() = default;
  void updateScreenSize();
  void readEvents(double nowSeconds);
  void pauseSound(bool paused);

  WebDevice device_;
  WebServices services_;
  // Silent until the sounds arrive, then the browser's sound through SDL2_mixer (or voices
  // tracked in silence when it cannot open).
  std::unique_ptr<AudioOut> audio_;
  DeferredAudio* sound_ = nullptr;
  MixerAudio* mixer_ = nullptr;
  bool paused_ = false;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<SdlInput> input_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  KeyboardBridge keyboard_;
  FrameStats stats_;
  double lastFrameMs_ = 0;
  float pixelRatio_ = 1;
  bool firstFrameShown_ = false;
  bool lateContent_ = false;  // the later level files may be built (lateCodeIn)
  bool contentFailed_ = false;
  bool firstDrawn_ = false;
};

}  // namespace vx
