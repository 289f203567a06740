// Targets of scenario commands: what a word like "Levels/7/Apple", "GameManager.KvadratLVL[5]/#0",
// "LevelSwitch", "@GameManager.ActiveAndDisablePanelHelp(true)" or "12.5,-3" names in the
// running scene, and the screen point where the pointer acts on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace vx {

struct Target {
  GameObject* object = nullptr;
  // A world point ("12.5,-3").
  bool isPoint = false;
  Vec3 world{};
};

// Why a target named no one object: it names nothing (no such object, an empty reference, all
// removed), several objects, or it is not a target that can name an object at all (a wrong form,
// a class without that field, a world point) or names one only the runner cannot tell.
enum class TargetMiss { None, Nothing, Several, Unusable };

class TargetFinder {
 public:
  explicit TargetFinder(Engine& engine) : engine_(engine) {}

  // False, with a message that says why, when the text names no object or more than one.
  bool find(const std::string& text, Target& out, std::string& error) const;
  // Why the last failed find or findObject failed.
  TargetMiss lastMiss() const { return miss_; }
  // The same, for commands that need an object (not a world point).
  bool findObject(const std::string& text, GameObject*& out, std::string& error) const;

  // Where the pointer acts on the target, in screen pixels. An object's point is the centre of
  // its interface rectangle when it is on the interface (an interface element, a map button
  // with a 2D collider over its rectangle), else the centre of its 2D collider, else its world
  // position; world points and positions go through the main camera.
  bool screenPoint(const Target& t, Vec2& out, std::string& error) const;

  // The components of that class (its registered name) on the scene's objects; live objects
  // only when asked.
  std::vector<Component*> instancesOf(const std::string& className, bool liveOnly) const;
  // The instance of the class a field target reads: the scene's only one (live or not), else
  // the only live one of several; an error when there is none or more than one is live.
  Component* oneInstance(const std::string& className, std::string& error) const;

 private:
  bool findBase(const std::string& base, bool bare, Target& out, std::string& error) const;
  bool findElement(const std::string& text, size_t& consumed, Target& out,
                   std::string& error) const;
  bool findField(const std::string& className, const std::string& field, int index,
                 GameObject*& out, std::string& error) const;
  bool findByPath(const std::string& first, bool bare, GameObject*& out, std::string& error) const;
  bool objectPoint(GameObject& o, Vec2& out, std::string& error) const;
  bool worldToScreen(Vec3 world, Vec2& out, std::string& error) const;

  // Records why a find fails; returns false.
  bool missed(TargetMiss why, std::string& error, std::string message) const;

  Engine& engine_;
  mutable TargetMiss miss_ = TargetMiss::None;
};

}  // namespace vx
