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
class SceneBuild;

class GameHost {
 public:
  // The device, the sound and the providers outlive the host. A provider left out offers
  // nothing (Engine::setServices).
  GameHost(Device& device, AudioOut& audio, const Services& services = {});
  ~GameHost();

  // Parses the content once (scene files, picture and sound lists). False on any error; the
  // issues say what and where. The files the scene index lets come later (the levels) are not
  // built here: a scene load builds the ones it needs first (the game names them, LoadNeeds), and
  // frame() builds the rest, one after each frame, while lateContent allows it.
  bool loadContent(const std::string& contentDir, ContentIssues& issues);
  const std::string& contentDir() const { return contentDir_; }
  // Every later file built now, and what waited for them checked. False on any error.
  bool finishContent(ContentIssues& issues);
  // Later files not yet built.
  size_t contentLeft() const;
  // Whether frame() builds later files (on by default; the web page holds them until the
  // program's code for them has come).
  void setLateContent(bool allowed) { lateContent_ = allowed; }
  // A later file built while the game runs had errors: they are logged as errors and kept here,
  // one a line; the backend then stops the game as it does for content broken at the start.
  const std::string& contentError() const { return contentError_; }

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
  void lateFailed(const ContentIssues& issues);

  std::shared_ptr<const SceneDef> scene_;
  std::unique_ptr<SceneBuild> build_;
  bool lateContent_ = true;
  std::string contentError_;
  std::string contentDir_;
  bool running_ = false;
  int frames_ = 0;
};

// The content folder: the given one, else "content" in the working folder or beside the
// program (up to three folders up). Empty when none is found.
std::string findContentDir(const std::string& given, const char* argv0);

}  // namespace vx
