// Helpers for the engine's unit tests: a probe component that writes every hook it gets into a
// trace, a pointer target with a screen rectangle, a sound output that only counts, and scene
// definitions written as JSON. Only the *_test.cpp files include this header.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/content/loader.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace vx::test {

// What happened, in order: "Object.hook" lines.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}
inline void note(std::string line) {
  trace().push_back(std::move(line));
}

// The lines of the trace that end in one of the given hooks (".update", ".start", ...).
inline std::vector<std::string> traceOf(std::initializer_list<std::string_view> hooks) {
  std::vector<std::string> out;
  for (auto& line : trace())
    for (auto h : hooks) {
      auto dot = line.rfind('.');
      if (dot != std::string::npos && std::string_view(line).substr(dot + 1) == h) {
        out.push_back(line);
        break;
      }
    }
  return out;
}

class TestProbe;
// Behaviour for probes by object name, run right after a hook is noted. Tests set it before a
// scene loads, so even wake and enable hooks can act.
using Reaction = std::function<void(TestProbe&, std::string_view hook)>;
inline std::map<std::string, Reaction>& reactions() {
  static std::map<std::string, Reaction> r;
  return r;
}

// Writes "Object.hook" for every hook. update, fixedUpdate and drag are written too; tests filter.
class TestProbe : public Component {
  VX_COMPONENT(TestProbe)
 public:
  int value = 0;
  float speed = 0;
  std::string label;
  ObjRef target;
  CompRef<TestProbe> peer;
  std::vector<ObjRef> targets;
  CompRefList<TestProbe> peers;
  // Set by tests that want one probe to act differently from others on the same object.
  Reaction react;

  void fields(FieldVisitor& f) override {
    f("value", value);
    f("speed", speed);
    f("label", label);
    f("target", target);
    f("peer", peer);
    f("targets", targets);
    f("peers", peers);
  }
  const MethodList& methods() const override {
    static const MethodList list = {
        method("Z", &TestProbe::Z),
        method("Ping", &TestProbe::Ping),
        method("Say", &TestProbe::Say),
        method("Toggle", &TestProbe::Toggle),
    };
    return list;
  }

  void Z() { hook("Z"); }
  void Ping(int n) { hook("Ping" + std::to_string(n)); }
  void Say(const std::string& s) { hook("Say:" + s); }
  void Toggle(bool b) { hook(b ? "Toggle:true" : "Toggle:false"); }

  void awake() override { hook("awake"); }
  void onEnable() override { hook("onEnable"); }
  void onDisable() override { hook("onDisable"); }
  void start() override { hook("start"); }
  void update() override { hook("update"); }
  void fixedUpdate() override { hook("fixedUpdate"); }
  void onDestroy() override { hook("onDestroy"); }
  void onApplicationPause(bool p) override { hook(p ? "pause" : "resume"); }
  void onPointerDown() override { hook("down"); }
  void onPointerUp() override { hook("up"); }
  void onPointerUpAsButton() override { hook("click"); }
  void onPointerDrag() override { hook("drag"); }
  void onPointerEnter() override { hook("enter"); }
  void onPointerExit() override { hook("exit"); }

  std::string who() const { return object() ? object()->name() : std::string("?"); }
  void hook(const std::string& h) {
    note(who() + "." + h);
    if (react) react(*this, h);
    auto it = reactions().find(who());
    if (it != reactions().end() && it->second) it->second(*this, h);
  }
};

// A pointer target: a screen rectangle of a kind and pick order.
class TestPickTarget : public Component {
  VX_COMPONENT(TestPickTarget)
 public:
  Vec2 min{0, 0}, max{0, 0};
  bool ui = false;
  float order = 0;
  void fields(FieldVisitor& f) override {
    f("min", min);
    f("max", max);
    f("ui", ui);
    f("order", order);
  }
  PickKind pickKind() const override { return ui ? PickKind::Interface : PickKind::World; }
  bool hitTest(Vec2 p) const override {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  float pickOrder() const override { return order; }
};

// Sound output that keeps the global volume and counts voices.
class FakeAudio : public AudioOut {
 public:
  int play(const std::string&, bool, float) override { return ++next_; }
  void stop(int) override {}
  bool playing(int) override { return false; }
  void setVolume(int, float) override {}
  void setGlobalVolume(float v) override { volume_ = v; }
  float globalVolume() override { return volume_; }
  void stopAll() override { ++stopAlls; }
  int stopAlls = 0;

 private:
  int next_ = 0;
  float volume_ = 1;
};

// A scene definition from JSON files (name, contents); fails the test on any content issue.
inline std::shared_ptr<SceneDef> sceneFrom(
    const std::string& name, const std::vector<std::pair<std::string, nlohmann::json>>& files) {
  ContentLoader loader;
  ContentIssues issues;
  auto def = loader.buildScene(name, files, issues);
  EXPECT_FALSE(issues.hasErrors()) << issues.show();
  return def;
}
inline std::shared_ptr<SceneDef> sceneFrom(const std::string& name, const char* json) {
  return sceneFrom(name, {{name + ".json", nlohmann::json::parse(json)}});
}

constexpr float kFrame = 1.0f / 60;

// A fresh engine per test, a clear trace and a quiet log.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    trace().clear();
    reactions().clear();
    Log::clear();
    Log::setEcho(false);
  }
  ~EngineTest() override {
    reactions().clear();
    Log::setEcho(true);
  }
  // Adds the scene and loads it at once.
  void load(const std::string& name, const char* json) {
    engine.addScene(sceneFrom(name, json));
    ASSERT_TRUE(engine.loadSceneNow(name));
  }
  GameObject& obj(std::string_view name) {
    GameObject* o = engine.find(name);
    EXPECT_NE(o, nullptr) << "no live object " << name;
    return *o;
  }
  TestProbe& probe(std::string_view name) { return *obj(name).getComponent<TestProbe>(); }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  // Runs frames until the scaled clock has gone at least this far.
  void runFor(float seconds, float dt = kFrame) {
    ASSERT_GT(engine.time().timeScale, 0) << "the scaled clock stands still";
    double end = engine.time().time + seconds - 1e-6;
    while (engine.time().time < end) engine.frame(dt);
  }

  Engine engine;
};

}  // namespace vx::test
