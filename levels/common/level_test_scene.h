// A small hand-built scene for the level scripts' unit tests: a camera, the two outcome
// templates (plain objects, counted when copied), the mouse and fingers in world units, and
// content checks run on a scene written as JSON. Only *_test.cpp files include this header.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/content/loader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "levels/shared/MovementObject.h"

namespace levels::test {

constexpr float kFrame = 1.0f / 60;

struct Spawn {
  std::string original;
  vx::Vec3 position;
  float rotation;
  bool hasParent;
};

class LevelScene {
 public:
  LevelScene() {
    vx::Log::clear();
    vx::Log::setEcho(false);
    vx::GameObject* cam = e.createObject("Main Camera");
    cam->setPosition({0, 0, -10});
    camera = cam->addComponent<vx::Camera>();
    e.onSpawn = [this](vx::GameObject& original, vx::GameObject& copy) {
      spawns.push_back(
          {original.name(), copy.position(), copy.rotation(), copy.parent() != nullptr});
      if (onSpawned) onSpawned(original.name());
    };
  }
  ~LevelScene() { vx::Log::setEcho(true); }

  // A component made with its fields set before it joins the object (and the physics world).
  template <class T>
  T* add(vx::GameObject* o, const std::function<void(T&)>& setUp = {}) {
    auto c = std::make_shared<T>();
    if (setUp) setUp(*c);
    return static_cast<T*>(o->addComponent(c));
  }
  // An object at a world point with a box collider of the given size, the usual answer card.
  vx::GameObject* card(const std::string& name, vx::Vec3 at, vx::Vec2 size = {10, 10}) {
    vx::GameObject* o = e.createObject(name);
    o->setPosition(at);
    add<vx::BoxCollider2D>(o, [&](vx::BoxCollider2D& b) { b.size = size; });
    return o;
  }

  // What the player carries onto trigger areas: a card on a kinematic body, moved by its
  // transform, with a tag when one is given.
  vx::GameObject* carried(const std::string& name, vx::Vec3 at, vx::Vec2 size,
                          const std::string& tag = {}) {
    vx::GameObject* o = card(name, at, size);
    o->setTag(tag);
    add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    return o;
  }
  // A trigger area of the given size at a world point, under a parent if one is given.
  vx::GameObject* area(const std::string& name, vx::Vec3 at, vx::Vec2 size,
                       vx::GameObject* parent = nullptr) {
    vx::GameObject* o = e.createObject(name, parent);
    o->setPosition(at);
    add<vx::BoxCollider2D>(o, [&](vx::BoxCollider2D& b) {
      b.size = size;
      b.isTrigger = true;
    });
    return o;
  }
  // Lets a script reload the scene "Game" (an empty one here, so everything built goes); the
  // engine counts the loads.
  void allowReload() {
    auto def = std::make_shared<vx::SceneDef>();
    def->name = "Game";
    e.addScene(def);
  }

  vx::Vec2 screen(vx::Vec3 world) const { return camera->worldToScreen(world); }
  void frame(float dt = kFrame) { e.frame(dt); }
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) e.frame(dt);
  }
  // Whole frames of 1/60 s, as many as make `t` seconds.
  void seconds(float t) { frames(static_cast<int>(t * 60 + 0.5f)); }
  // The mouse, one frame per step.
  void press(vx::Vec3 w) { e.input().mouseDown(screen(w)), frame(); }
  void moveTo(vx::Vec3 w) { e.input().mouseMove(screen(w)), frame(); }
  void release(vx::Vec3 w) { e.input().mouseUp(screen(w)), frame(); }
  void tap(vx::Vec3 w) { press(w), release(w); }

  int count(const std::string& original) const {
    int n = 0;
    for (auto& s : spawns) n += s.original == original;
    return n;
  }

  vx::Engine e;
  vx::Camera* camera = nullptr;
  // The outcome templates: detached objects, as the scene's "@Success" and "@Failure" are.
  std::shared_ptr<vx::GameObject> success = std::make_shared<vx::GameObject>("Success");
  std::shared_ptr<vx::GameObject> failure = std::make_shared<vx::GameObject>("Failure");
  std::vector<Spawn> spawns;
  std::function<void(const std::string&)> onSpawned;
};

// A draggable thing as the levels make one: a card with a kinematic body and MovementObject.
inline vx::GameObject* draggable(LevelScene& s, const std::string& name, vx::Vec3 at,
                                 vx::Vec2 size) {
  vx::GameObject* o = s.carried(name, at, size);
  o->addComponent<MovementObject>();
  return o;
}

// A press on the object, one move to `to`, a release there, and frames for the physics steps.
inline void dragTo(LevelScene& s, const vx::GameObject* o, vx::Vec3 to) {
  s.press(o->position());
  s.moveTo(to);
  s.frames(3);
  s.release(to);
  s.frames(3);
}

// Sound output that writes each clip started into a log ("play click"), so the order of sounds
// and other events shows. It must outlive the engine, which stops every voice as it goes.
class SoundLog : public vx::AudioOut {
 public:
  explicit SoundLog(std::vector<std::string>& log) : log_(log) {}
  int play(const std::string& clip, bool, float) override {
    log_.push_back("play " + clip);
    return static_cast<int>(log_.size());
  }
  void stop(int) override {}
  bool playing(int) override { return false; }
  void setVolume(int, float) override {}
  void setGlobalVolume(float) override {}
  float globalVolume() override { return 1; }
  void stopAll() override {}

 private:
  std::vector<std::string>& log_;
};

// The issues the content checks report for a scene written as JSON (one file, "level.json").
inline vx::ContentIssues checkScene(const nlohmann::json& file) {
  vx::ContentLoader loader;
  vx::ContentIssues issues;
  loader.buildScene("Test", {{"level.json", file}}, issues);
  return issues;
}

// A scene with the outcome templates and one level root "Levels/<level>" holding `objects`.
inline nlohmann::json levelFile(const std::string& level, const nlohmann::json& objects) {
  return {{"objects",
           {{{"name", "Levels"},
             {"children", {{{"name", level}, {"active", false}, {"children", objects}}}}}}},
          {"templates", {{"Success", {{"name", "Success"}}}, {"Failure", {{"name", "Failure"}}}}}};
}

// The issues of one object (its path), or of all when the path is empty.
inline std::vector<std::string> issueLines(const vx::ContentIssues& issues,
                                           const std::string& object = {}) {
  std::vector<std::string> out;
  for (auto& i : issues.all())
    if (object.empty() || i.object == object)
      out.push_back(std::string(i.error ? "error " : "warning ") + i.field + ": " + i.message);
  return out;
}

}  // namespace levels::test
