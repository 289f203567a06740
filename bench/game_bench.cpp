// The real scene "Game": parse of its files, a full load from the parsed definition, and one
// frame of logic on the level map and in a level (headless, no drawing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/content/loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host/game_host.h"

namespace {

std::string contentDir() {
  return vx::findContentDir("", nullptr);
}

int countObjects(vx::Engine& e) {
  int n = 0;
  e.forEachObject([&](vx::GameObject&) { ++n; });
  return n;
}

void BM_GameSceneParse(benchmark::State& state) {
  vx::Log::setEcho(false);
  std::string dir = contentDir();
  for (auto _ : state) {
    vx::ContentIssues issues;
    vx::ContentLoader loader;
    auto def = loader.loadScene(dir + "/Game.scene.json", issues);
    benchmark::DoNotOptimize(def);
  }
}
BENCHMARK(BM_GameSceneParse)->Unit(benchmark::kMillisecond);

struct Running {
  vx::HeadlessDevice device;
  vx::HeadlessAudio audio;
  vx::GameHost host{device, audio};
  std::string prefs;
  Running() {
    vx::Log::setEcho(false);
    vx::ContentIssues issues;
    if (!host.loadContent(contentDir(), issues)) throw std::runtime_error(issues.show());
    prefs = (std::filesystem::temp_directory_path() / "vexlorn-bench-prefs.json").string();
    std::filesystem::remove(prefs);
    host.start(prefs);
  }
  ~Running() {
    host.kill();
    std::filesystem::remove(prefs);
  }
};

void BM_GameSceneLoad(benchmark::State& state) {
  Running r;
  vx::Engine& e = r.host.engine();
  for (auto _ : state) {
    e.loadScene("Game");
    e.frame(1.0f / 60);  // the load happens at the end of this frame
  }
  int objects = countObjects(e);
  state.counters["objects"] = objects;
  state.counters["per_object_us"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * objects,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMicrosecond);

void BM_GameFrame(benchmark::State& state) {
  Running r;
  for (auto _ : state) r.host.frame(1.0f / 60);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
