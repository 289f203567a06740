// A small phone for the game scripts' unit tests: an engine with a store in a folder of its
// own, the headless device and sound output, every process static at its initial value, and
// content checks on scenes written as JSON. Only *_test.cpp files include this header.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/prefs/prefs.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"

namespace game::test {

class Phone {
 public:
  Phone() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("vexlorn-game-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    vx::Log::clear();
    vx::Log::setEcho(false);
    vx::StaticRegistry::resetAll();
    prefs = std::make_unique<vx::Prefs>((dir_ / "prefs.json").string());
    e.setPrefs(prefs.get());
    e.setDevice(&device);
    e.setAudio(&audio);
  }
  ~Phone() {
    e.resetProcess();
    vx::StaticRegistry::resetAll();
    vx::Log::setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  // A new process on the same phone: statics back to their start, the store read from its file.
  void newProcess() {
    e.resetProcess();
    vx::StaticRegistry::resetAll();
    prefs = std::make_unique<vx::Prefs>((dir_ / "prefs.json").string());
    prefs->load();
    e.setPrefs(prefs.get());
  }
  void frame() { e.frame(1.0f / 60); }

  vx::HeadlessDevice device;
  vx::HeadlessAudio audio;
  std::unique_ptr<vx::Prefs> prefs;
  vx::Engine e;

 private:
  std::filesystem::path dir_;
};

// The content checks' findings for a scene written as JSON, one "error FIELD: message" a line,
// for the objects whose path starts with `object` (all when empty).
inline std::vector<std::string> checkIssues(const nlohmann::json& file,
                                            const std::string& object = {}) {
  vx::ContentLoader loader;
  vx::ContentIssues issues;
  loader.buildScene("Test", {{"test.json", file}}, issues);
  std::vector<std::string> out;
  for (auto& i : issues.all())
    if (object.empty() || i.object.rfind(object, 0) == 0)
      out.push_back(std::string(i.error ? "error " : "warning ") + i.field + ": " + i.message);
  return out;
}

}  // namespace game::test
