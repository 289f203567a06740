// The real scene "Game": parse of its files, a full load from the parsed definition, and one
// frame of logic (headless, no drawing) on the level map and in every built level, as a player
// meets each screen: BM_GameFrame/map, BM_GameFrame/level_N, and BM_GameFrameCostliest, which
// times a frame of each screen in turn and names the costliest in its label; a level start
// with its first frame drawn (BM_GameLevelStart); and the whole game start up to its first drawn
// frame (BM_GameStart).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scenario/scenario_session.h"
#include "platform/host/game_host.h"
#include "platform/render/asset_paths.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_capture.h"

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

// The content phase of a start: GameHost::loadContent reads the picture and sound lists, the
// scene index and scene/main.json, and builds the checked scene definition; the level files come
// later (BM_ContentLoadWhole: loadContent and every level file, as `vexlorn --check` does).
void contentLoad(benchmark::State& state, bool whole) {
  vx::Log::setEcho(false);
  const std::string dir = contentDir();
  vx::HeadlessDevice device;
  vx::HeadlessAudio audio;
  std::unique_ptr<vx::GameHost> host;
  for (auto _ : state) {
    state.PauseTiming();  // a fresh host, as at a start; making and freeing it is not timed
    host.reset();
    host = std::make_unique<vx::GameHost>(device, audio);
    state.ResumeTiming();
    vx::ContentIssues issues;
    if (!host->loadContent(dir, issues) || (whole && !host->finishContent(issues))) {
      state.SkipWithError(issues.show().c_str());
      return;
    }
  }
}
void BM_ContentLoad(benchmark::State& state) {
  contentLoad(state, false);
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);
void BM_ContentLoadWhole(benchmark::State& state) {
  contentLoad(state, true);
}
BENCHMARK(BM_ContentLoadWhole)->Unit(benchmark::kMillisecond);

// A started game; `whole`: every level file in first (the scene every level start copies once
// they have come), else the start's own (the main scene and the level it opens).
struct Running {
  vx::HeadlessDevice device;
  vx::HeadlessAudio audio;
  vx::GameHost host{device, audio};
  std::string prefs;
  explicit Running(bool whole = true) {
    vx::Log::setEcho(false);
    vx::ContentIssues issues;
    if (!host.loadContent(contentDir(), issues) || (whole && !host.finishContent(issues)))
      throw std::runtime_error(issues.show());
    host.setLateContent(false);
    prefs = (std::filesystem::temp_directory_path() / "vexlorn-bench-prefs.json").string();
    std::filesystem::remove(prefs);
    host.start(prefs);
  }
  ~Running() {
    host.kill();
    std::filesystem::remove(prefs);
  }
};

// The scene "Game" copied again, every level in (BM_GameSceneLoad) or as the first frame has it
// (BM_GameStartSceneLoad: the main scene and level 0).
void sceneLoad(benchmark::State& state, bool whole) {
  Running r(whole);
  vx::Engine& e = r.host.engine();
  for (auto _ : state) {
    e.loadScene("Game");
    e.frame(1.0f / 60);  // the load happens at the end of this frame
  }
  int objects = countObjects(e);
  state.counters["objects"] = objects;
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * objects,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
void BM_GameSceneLoad(benchmark::State& state) {
  sceneLoad(state, true);
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMicrosecond);
void BM_GameStartSceneLoad(benchmark::State& state) {
  sceneLoad(state, false);
}
BENCHMARK(BM_GameStartSceneLoad)->Unit(benchmark::kMicrosecond);

// A level start as the player sees it after a win: the scene rebuilt ("Game" loaded again),
// the new scene's first frame of logic, and that frame drawn by the software renderer at the
// phone's size (1080 x 2340). The level's pictures are rasterised before the timing, as the
// level map had them drawn. Goal: 2 ms.
void BM_GameLevelStart(benchmark::State& state) {
  Running r;
  vx::Engine& e = r.host.engine();
  vx::AssetPaths given;
  given.content = contentDir();
  vx::OffscreenScreen screen(1080, 2340, vx::findAssetPaths(given, nullptr));
  if (!screen.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  r.host.frame(1.0f / 60);
  screen.scene().draw(e);
  for (auto _ : state) {
    e.loadScene("Game");
    r.host.frame(1.0f / 60);  // the load happens at the end of this frame
    r.host.frame(1.0f / 60);
    screen.scene().draw(e);
  }
  state.counters["objects"] = countObjects(e);
}
BENCHMARK(BM_GameLevelStart)->Unit(benchmark::kMillisecond);

// The game's content and the machine's Twemoji pictures and fonts.
vx::AssetPaths gamePaths() {
  vx::AssetPaths given;
  given.content = contentDir();
  return vx::findAssetPaths(given, nullptr);
}

// The content loaded into a host; false (the benchmark skipped with the reason) when it is not.
bool loaded(vx::GameHost& host, const vx::AssetPaths& paths, benchmark::State& state) {
  vx::ContentIssues issues;
  if (host.loadContent(paths.content, issues)) return true;
  state.SkipWithError(issues.show().c_str());
  return false;
}

// The whole start of the game as a window or the browser does it, up to its first drawn frame:
// the content read and checked, the drawing set up (picture list, fonts), the scene built with
// its first frame of logic, and that frame drawn by the software renderer at the phone's size
// with every picture rasterised afresh. A new player: no store.
void BM_GameStart(benchmark::State& state) {
  vx::Log::setEcho(false);
  const vx::AssetPaths paths = gamePaths();
  const std::string prefs =
      (std::filesystem::temp_directory_path() / "vexlorn-bench-start-prefs.json").string();
  for (auto _ : state) {
    std::filesystem::remove(prefs);
    vx::HeadlessDevice device;
    vx::HeadlessAudio audio;
    vx::GameHost host{device, audio};
    if (!loaded(host, paths, state)) return;
    vx::OffscreenScreen screen(1080, 2340, paths);
    if (!screen.ok()) {
      state.SkipWithError("no software renderer");
      return;
    }
    host.start(prefs);
    screen.scene().draw(host.engine());
    benchmark::DoNotOptimize(screen.scene().pictures().size());
  }
}
BENCHMARK(BM_GameStart)->Unit(benchmark::kMillisecond);

// The first frame of a start drawn as the browser draws it: at the phone's 1170 x 2532, every
// picture rasterised and every text rendered afresh, pictures drawn from their size steps (as on
// a graphics card: no made-up exact-size copies). Timed: the draw alone. `questions_open` is a
// new player (the age question over level 0); `questions_answered` a returning one (level 0);
// `…_whole` the same with nine-part pictures rasterised whole (no even middle left out).
void BM_GameFirstDraw(benchmark::State& state, bool answered, bool cut) {
  vx::Log::setEcho(false);
  const vx::AssetPaths paths = gamePaths();
  const std::string prefs =
      (std::filesystem::temp_directory_path() / "vexlorn-bench-first-draw-prefs.json").string();
  std::filesystem::remove(prefs);
  if (answered) std::ofstream(prefs) << R"({"version": 1, "ints": {"firstEntry": 1}})";
  vx::HeadlessDevice device;
  vx::HeadlessAudio audio;
  vx::GameHost host{device, audio};
  if (!loaded(host, paths, state)) return;
  device.screen = {1170, 2532};
  host.start(prefs);
  std::unique_ptr<vx::OffscreenScreen> screen;
  for (auto _ : state) {
    state.PauseTiming();  // fresh caches; making and freeing the screen is not timed
    screen.reset();
    screen = std::make_unique<vx::OffscreenScreen>(1170, 2532, paths);
    if (!screen->ok()) {
      state.SkipWithError("no software renderer");
      return;
    }
    screen->scene().pictures().setMakesUp(false);
    screen->scene().pictures().setCutsMiddles(cut);
    state.ResumeTiming();
    screen->scene().draw(host.engine());
  }
  state.counters["textures"] = static_cast<double>(screen->scene().pictures().size());
  std::filesystem::remove(prefs);
}
BENCHMARK_CAPTURE(BM_GameFirstDraw, questions_open, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFirstDraw, questions_answered, true, true)->Unit(benchmark::kMillisecond);
// Nine-part pictures rasterised whole, as before their even middles were left out.
BENCHMARK_CAPTURE(BM_GameFirstDraw, questions_open_whole, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFirstDraw, questions_answered_whole, true, false)
    ->Unit(benchmark::kMillisecond);

// A screen of the game and the scenario lines that bring a phone there.
struct Screen {
  std::string name;
  std::vector<std::string> setup;
};

// The level map, and every level whose content is built (an unbuilt level holds only its
// placeholder picture). Each is timed after two seconds, when the level files that come after
// the start are all in.
std::vector<Screen> screens() {
  std::vector<Screen> out;
  out.push_back(
      {"map",
       {"device screen 1080 2340", "start",
        "click GameManager._panelAllLevels/BottomBar/MenuButton",
        "click Canvas/Menu/Buttons/LevelsButton", "wait 2", "expect live Canvas/Map yes"}});
  const std::string dir = contentDir();
  for (int level = 0;; ++level) {
    std::ifstream file(dir + "/levels/" + std::to_string(level) + ".json");
    if (!file) break;
    auto doc = nlohmann::json::parse(file, nullptr, false);
    if (doc.is_discarded() || !doc.contains("objects") || doc["objects"].empty()) continue;
    const auto& children = doc["objects"][0].value("children", nlohmann::json::array());
    if (children.size() == 1 && children[0].value("name", "") == "Placeholder") continue;
    const std::string n = std::to_string(level);
    out.push_back({"level_" + n,
                   {"prefs set Level " + n, "prefs set Exit " + n, "device screen 1080 2340",
                    "start", "wait 2", "expect live Levels/" + n + " yes"}});
  }
  return out;
}

// The game brought to a screen; a setup line that fails is an error of the benchmark.
struct OnScreen {
  std::ostringstream log;
  vx::ScenarioSession session;
  explicit OnScreen(const Screen& screen) : session(screen.name, contentDir(), "", &log) {
    vx::Log::setEcho(false);
    int line = 0;
    for (const auto& text : screen.setup) session.runLine(++line, text);
    if (!session.result().passed()) {
      throw std::runtime_error(screen.name + ": " + session.result().failures.front());
    }
  }
  ~OnScreen() { session.finish(); }
  void frame() { session.runLine(0, "frames 1"); }
};

void BM_GameFrame(benchmark::State& state, const Screen& screen) {
  OnScreen on(screen);
  for (auto _ : state) on.frame();
}

void BM_GameFrameCostliest(benchmark::State& state) {
  std::vector<Screen> all = screens();
  std::vector<std::unique_ptr<OnScreen>> on;
  for (const auto& screen : all) {
    on.push_back(std::make_unique<OnScreen>(screen));
    for (int i = 0; i < 60; ++i) on.back()->frame();  // a second more to settle
  }
  // A screen's share is this thread's CPU time, which other work on the machine leaves alone.
  auto cpuNs = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
  };
  // Each pass runs a run of frames on every screen in turn: the first frames back on a screen
  // find its objects out of the caches, so a run is long enough to hide them.
  constexpr int run = 20;
  std::vector<double> ns(all.size(), 0.0);
  for (auto _ : state) {
    for (size_t i = 0; i < on.size(); ++i) {
      const double t0 = cpuNs();
      for (int f = 0; f < run; ++f) on[i]->frame();
      ns[i] += cpuNs() - t0;
    }
  }
  const auto iterations = static_cast<double>(state.iterations()) * run;
  const size_t worst = static_cast<size_t>(std::max_element(ns.begin(), ns.end()) - ns.begin());
  state.counters["screens"] = static_cast<double>(all.size());
  state.counters["costliest_us"] = ns[worst] / iterations / 1000;
  state.counters["map_us"] = ns[0] / iterations / 1000;
  state.SetLabel("costliest: " + all[worst].name);
}
BENCHMARK(BM_GameFrameCostliest)->Unit(benchmark::kMicrosecond);

const bool screensRegistered = [] {
  for (const auto& screen : screens()) {
    benchmark::RegisterBenchmark(("BM_GameFrame/" + screen.name).c_str(), BM_GameFrame, screen)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
