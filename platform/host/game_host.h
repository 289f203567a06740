// The game's composition root, the same on every backend: the engine, the preferences store,
// the parsed content, and the life of a process (start, pause, quit, kill). A backend supplies
// the device, the sound output and its service providers (advertising, purchases, sharing,
// outward links; engine/device/services.h) and calls frame() with the real frame length.
#pragma once

#include <memory>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/device/services.h"
#include "engine/prefs/prefs.h"

namespace vx {

class Device;
class AudioOut;

class GameHost {
 public:
  // The device, the sound and the providers outlive the host. A provider left out offers
  // nothing (Engine::setServices).
  GameHost(Device& device, AudioOut& audio, const Services& services = {});
  ~GameHost();

  // Parses the content once (scene files, picture and sound lists). False on any error; the
  // issues say what and where.
  bool loadContent(const std::string& contentDir, ContentIssues& issues);
  const std::string& contentDir() const { return contentDir_; }

  // A new process: every process static back to its initial value, the store read from its file,
  // the scene "Game" loaded and its first frame run.
  void start(const std::string& prefsPath, float firstFrameDt = 1.0f / 60);
  // The process ends normally: the store saves what it holds.
  void quit();
  // The process ends abruptly: what was not flushed is lost.
  void kill();
  // The application goes to the background (the store is saved) or comes back.
  void pause(bool paused);
  bool running() const { return running_; }

  void frame(float dt);

  Engine& engine() { return *engine_; }
  const Services& services() const { return services_; }
  Prefs& prefs() { return *prefs_; }
  bool hasPrefs() const { return prefs_ != nullptr; }
  int framesSinceStart() const { return frames_; }

  static constexpr const char* kSceneName = "Game";

 private:
  Device& device_;
  AudioOut& audio_;
  Services services_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Prefs> prefs_;
  std::shared_ptr<const SceneDef> scene_;
  std::string contentDir_;
  bool running_ = false;
  int frames_ = 0;
};

// The content folder: the given one, else "content" in the working folder or beside the
// program (up to three folders up). Empty when none is found.
std::string findContentDir(const std::string& given, const char* argv0);

}  // namespace vx
