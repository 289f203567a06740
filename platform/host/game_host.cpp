/*
 * Owns the engine and carries it through content loading and then any number of process lives.
 * loadContent comes first, since it adds the scene that start loads; frame and pause do nothing
 * unless a process is running. The engine and the parsed content outlast a process, while the
 * store exists only from start to quit or kill. Those two differ only in whether the store is
 * flushed.
 */
#include "platform/host/game_host.h"

#include <filesystem>
#include <set>

#include "engine/audio/audio.h"
#include "engine/content/load_needs.h"
#include "engine/content/loader.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/device.h"
#include "platform/headless/scenario/screenshot.h"

namespace vx {

GameHost::GameHost(Device& device, AudioOut& audio, const Services& services)
    : device_(device), audio_(audio), services_(services), engine_(std::make_unique<Engine>()) {
  engine_->setDevice(&device_);
  engine_->setAudio(&audio_);
  engine_->setServices(services_);
  Engine* engine = engine_.get();
  engine_->captureScreen = [engine](const std::string& path, std::string& error) {
    return captureScreenshot(*engine, path, error);
  };
}

// A host destroyed while running ends as a normal quit, so the store is saved.
GameHost::~GameHost() {
  if (running_) quit();
}

bool GameHost::loadContent(const std::string& contentDir, ContentIssues& issues) {
  namespace fs = std::filesystem;
  contentDir_ = contentDir;
  ContentLoader loader;
  std::set<std::string> pictures, sounds;
  if (ContentLoader::readNames((fs::path(contentDir) / "pictures.json").string(), pictures, issues))
    loader.setPictures(std::move(pictures));
  if (ContentLoader::readNames((fs::path(contentDir) / "sounds.json").string(), sounds, issues))
    loader.setSounds(std::move(sounds));
  build_ = loader.beginScene((fs::path(contentDir) / "Game.scene.json").string(), issues);
  // Checked once after all three reads, so problems in the two lists and the scene are reported
  // together.
  if (!build_ || issues.hasErrors()) return false;
  const std::shared_ptr<SceneDef>& def = build_->def();
  if (def->name != kSceneName) {
    issues.add(true, "Game.scene.json", "", "name", "the game's scene is named \"Game\"");
    return false;
  }
  Engine* engine = engine_.get();
  build_->added = [engine](GameObject& o) { engine->addedToScene(o); };
  // A load builds the later files it needs before it copies the scene, so a level never waits
  // for more than its own file.
  def->beforeLoad = [this] {
    if (build_->left() == 0) return;
    for (const std::string& path : LoadNeeds::of(kSceneName, *engine_)) {
      // A fresh list for each file, so lateFailed does not log an earlier file's errors again. One
      // broken file does not stop the others.
      ContentIssues late;
      if (!build_->bringIn(path, late)) lateFailed(late);
    }
  };
  scene_ = def;
  engine_->addScene(def);
  return true;
}

bool GameHost::finishContent(ContentIssues& issues) {
  return !build_ || build_->finish(issues);
}

size_t GameHost::contentLeft() const {
  return build_ ? build_->left() : 0;
}

void GameHost::lateFailed(const ContentIssues& issues) {
  for (const ContentIssue& i : issues.all()) {
    if (!i.error) continue;
    Log::error(i.show());
    contentError_ += i.show() + "\n";
  }
}

// A process still running is killed, not quit, so its unflushed values are lost. The store is read
// and given to the engine before the scene loads, so code run by the load finds the saved values.
// If the load fails, no first frame runs, yet the host counts as running.
void GameHost::start(const std::string& prefsPath, float firstFrameDt) {
  if (running_) kill();
  StaticRegistry::resetAll();
  engine_->resetProcess();
  prefs_ = std::make_unique<Prefs>(prefsPath);
  prefs_->load();
  engine_->setPrefs(prefs_.get());
  running_ = true;
  frames_ = 0;
  if (!engine_->loadSceneNow(kSceneName)) return;
  frame(firstFrameDt);
}

void GameHost::frame(float dt) {
  if (!running_) return;
  engine_->frame(dt);
  ++frames_;
  // One later file between frames: a slice a frame hardly notices.
  if (lateContent_ && build_ && build_->left() > 0) {
    ContentIssues late;
    if (!build_->buildNext(late)) lateFailed(late);
  }
}

void GameHost::pause(bool paused) {
  if (!running_) return;
  // The engine goes first, so that what the game writes to the store on being paused is part of
  // the flush.
  engine_->applicationPause(paused);
  // Phones end paused apps without warning: what the store holds is saved now.
  if (paused) prefs_->flush();
}

void GameHost::quit() {
  if (!running_) return;
  prefs_->flush();
  engine_->resetProcess();
  // The engine lets go of the store before it is destroyed.
  engine_->setPrefs(nullptr);
  prefs_.reset();
  running_ = false;
}

void GameHost::kill() {
  if (!running_) return;
  engine_->resetProcess();
  engine_->setPrefs(nullptr);
  prefs_.reset();  // dropped without a flush
  running_ = false;
}

// A given folder is returned unchecked; only the guessed ones must hold the scene file.
std::string findContentDir(const std::string& given, const char* argv0) {
  namespace fs = std::filesystem;
  auto ok = [](const fs::path& p) { return fs::exists(p / "Game.scene.json"); };
  if (!given.empty()) return given;
  if (ok("content")) return "content";
  // With an error code, a program path that cannot be resolved skips the search instead of
  // throwing.
  std::error_code ec;
  fs::path exe = fs::canonical(fs::path(argv0 ? argv0 : ""), ec);
  if (!ec) {
    fs::path dir = exe.parent_path();
    // Four rounds: the program's own folder, then three above it. The root folder is its own
    // parent, so there the count ends the climb.
    for (int i = 0; i < 4 && !dir.empty(); ++i, dir = dir.parent_path())
      if (ok(dir / "content")) return (dir / "content").string();
  }
  return "";
}

}  // namespace vx
