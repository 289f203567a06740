// The engine on a synthetic scene shaped like the game's: a menu that is always live and many
// level roots of which one is switched on. About 1600 objects with 2400 components (a few fields
// and one object reference each), about 300 of them running.
//
//   BM_EngineSceneParse  JSON text of the file set -> a checked scene definition
//   BM_EngineSceneLoad   a scene load from the parsed definition (old scene out, copy in, wakes)
//   BM_EngineSceneFirstLoad  the same into an empty scene: the copy and wakes alone
//   BM_EngineSceneLoadGrowth/L  the load with L levels: 2,000 to 25,000 objects
//   BM_EngineFrame       one frame of the loaded scene
//
// "per_object" is the time a load takes per object: seconds in the JSON output, printed with its
// unit on the console (130ns).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/loader.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

using nlohmann::json;

// Typical script components: a few editor-set fields and one reference.
class BenchMover : public vx::Component {
  VX_COMPONENT(BenchMover)
 public:
  float speed = 1;
  int steps = 0;
  std::string label;
  vx::ObjRef target;
  void fields(vx::FieldVisitor& f) override {
    f("speed", speed);
    f("steps", steps);
    f("label", label);
    f("target", target);
  }
  void update() override {
    ++steps;
    vx::Vec3 p = gameObject().localPosition();
    p.x += speed * engine().time().deltaTime;
    gameObject().setLocalPosition(p);
  }
};
VX_REGISTER_COMPONENT(BenchMover);

class BenchWatcher : public vx::Component {
  VX_COMPONENT(BenchWatcher)
 public:
  int value = 0;
  vx::Vec2 offset;
  bool flag = false;
  vx::ObjRef target;
  void fields(vx::FieldVisitor& f) override {
    f("value", value);
    f("offset", offset);
    f("flag", flag);
    f("target", target);
  }
  void update() override {
    if (vx::GameObject* t = target.get()) flag = t->position().x > offset.x;
  }
};
VX_REGISTER_COMPONENT(BenchWatcher);

constexpr int kMenuItems = 130;  // two running components each
constexpr int kLevels = 56;
constexpr int kObjectsPerLevel = 25;  // one or two components each

json component(int i, const std::string& target) {
  if (i % 2 == 0)
    return {{"type", "BenchMover"},
            {"speed", 0.5 + i % 7},
            {"steps", i},
            {"label", "item"},
            {"target", target}};
  return {{"type", "BenchWatcher"},
          {"value", i},
          {"offset", {i % 5, 1}},
          {"flag", true},
          {"target", target}};
}

// The file set: the menu and the level parent, then one file per level.
std::vector<std::pair<std::string, std::string>> sceneFiles(int levels = kLevels) {
  std::vector<std::pair<std::string, std::string>> files;
  json menu = json::array();
  for (int i = 0; i < kMenuItems; ++i)
    menu.push_back({{"name", "Item " + std::to_string(i)},
                    {"position", {i, 0}},
                    {"components", {component(2 * i, "Menu"), component(2 * i + 1, "Levels")}}});
  json main = {{"objects", {{{"name", "Menu"}, {"children", menu}}, {{"name", "Levels"}}}},
               {"templates",
                {{"Marker",
                  {{"name", "Marker"},
                   {"components", {component(0, "@Marker/Sound")}},
                   {"children", {{{"name", "Sound"}}}}}}}}};
  files.push_back({"main.json", main.dump()});
  for (int l = 0; l < levels; ++l) {
    std::string level = std::to_string(l);
    json objects = json::array();
    for (int i = 0; i < kObjectsPerLevel; ++i) {
      std::string sibling =
          "Levels/" + level + "/Part " + std::to_string((i + 1) % kObjectsPerLevel);
      json comps = {component(i, sibling)};
      if (i % 2 == 1) comps.push_back(component(i + 1, "Menu/Item " + std::to_string(i)));
      objects.push_back(
          {{"name", "Part " + std::to_string(i)}, {"position", {i, l}}, {"components", comps}});
    }
    json file = {{"parent", "Levels"},
                 {"objects", {{{"name", level}, {"active", l == 0}, {"children", objects}}}}};
    files.push_back({"levels/" + level + ".json", file.dump()});
  }
  return files;
}

std::shared_ptr<vx::SceneDef> parse(const std::vector<std::pair<std::string, std::string>>& text,
                                    vx::ContentIssues& issues) {
  std::vector<std::pair<std::string, json>> parsed;
  parsed.reserve(text.size());
  for (auto& [name, body] : text) parsed.push_back({name, json::parse(body)});
  return vx::ContentLoader().buildScene("Bench", parsed, issues);
}

std::shared_ptr<vx::SceneDef> benchScene(int levels = kLevels) {
  vx::Log::setEcho(false);
  vx::ContentIssues issues;
  auto def = parse(sceneFiles(levels), issues);
  if (issues.hasErrors()) throw std::runtime_error(issues.show());
  return def;
}

struct Counts {
  int objects = 0, components = 0;
};
Counts count(const vx::Engine& e) {
  Counts c;
  e.forEachObject([&](vx::GameObject& o) {
    ++c.objects;
    c.components += static_cast<int>(o.components().size());
  });
  return c;
}

void BM_EngineSceneParse(benchmark::State& state) {
  auto text = sceneFiles();
  size_t bytes = 0;
  for (auto& f : text) bytes += f.second.size();
  for (auto _ : state) {
    vx::ContentIssues issues;
    benchmark::DoNotOptimize(parse(text, issues));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  state.counters["files"] = static_cast<double>(text.size());
}
BENCHMARK(BM_EngineSceneParse)->Unit(benchmark::kMillisecond);

void BM_EngineSceneLoad(benchmark::State& state) {
  vx::Engine e;
  e.addScene(benchScene());
  e.loadSceneNow("Bench");
  for (auto _ : state) e.loadSceneNow("Bench");
  Counts c = count(e);
  state.counters["objects"] = c.objects;
  state.counters["components"] = c.components;
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * c.objects,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_EngineSceneLoad)->Unit(benchmark::kMicrosecond);

// The same scene shape with more and more levels (26 objects each): from 2,000 objects (the
// game's scene has 1,600) to 25,000; a cost that grows faster than the scene shows as a rising
// per_object.
void BM_EngineSceneLoadGrowth(benchmark::State& state) {
  vx::Engine e;
  e.addScene(benchScene(static_cast<int>(state.range(0))));
  e.loadSceneNow("Bench");
  for (auto _ : state) e.loadSceneNow("Bench");
  int objects = count(e).objects;
  state.counters["objects"] = objects;
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * objects,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
// Levels for about 2k, 4k, 6k, 8k, 12k, 16k, 20k and 25k objects (132 + 26 per level).
BENCHMARK(BM_EngineSceneLoadGrowth)
    ->Arg(72)
    ->Arg(149)
    ->Arg(226)
    ->Arg(303)
    ->Arg(457)
    ->Arg(610)
    ->Arg(764)
    ->Arg(956)
    ->Unit(benchmark::kMillisecond);

// The copy alone: a load into an empty scene (the old scene is removed outside the timing).
void BM_EngineSceneFirstLoad(benchmark::State& state) {
  vx::Engine e;
  e.addScene(benchScene());
  for (auto _ : state) {
    e.loadSceneNow("Bench");
    state.PauseTiming();
    e.resetProcess();
    state.ResumeTiming();
  }
  e.loadSceneNow("Bench");
  int objects = count(e).objects;
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * objects,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_EngineSceneFirstLoad)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame(benchmark::State& state) {
  vx::Engine e;
  e.addScene(benchScene());
  e.loadSceneNow("Bench");
  e.frame(1.0f / 60);
  int running = 0;
  for (auto* c : e.runningComponents()) running += c != nullptr;
  for (auto _ : state) e.frame(1.0f / 60);
  state.counters["running"] = running;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
