// A component: one script or engine part on a scene object. See object.h for the live rule.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/core/pool.h"
#include "engine/core/routine.h"
#include "engine/math/vec.h"

namespace vx {

class Engine;
class GameObject;
class Collider2D;
struct Collision2D;
class ComponentCheck;

// Which kind of pointer target a component is. Interface elements take the pointer before world
// colliders; within a kind, the higher pick order is in front.
enum class PickKind { None, Interface, World };

// The switched-off rule: a component with enabled false (or on an object that is not live) gets
// no every-frame hook, no physics-step hook and no pointer events. Delayed calls and messages,
// which are addressed to it by name, still reach a switched-off component (messages only while
// its object is live). Its routines go on while its object is live; removal stops them.
//
// Components are always owned through shared pointers (their object's list, a template, a
// copy), so references to them notice when they go.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  // Copies carry the editor-set state only: a copy is a fresh component.
  Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const char* typeName() const = 0;
  virtual std::shared_ptr<Component> clone() const = 0;
  // The editor-set fields, in declaration order.
  virtual void fields(FieldVisitor&) {}
  // Methods callable by name (delayed calls, messages, interface bindings).
  virtual const MethodList& methods() const;
  // Checks of the content beyond field types (run once, after the scene's references resolve).
  virtual void check(ComponentCheck&) const {}

  // Lifecycle. awake: once, when the object is first live. onEnable/onDisable: each time the
  // component starts or stops being live and enabled. start: once, before its first frame.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  // Once, when the component or its object is destroyed at the end of a frame; only for
  // components that woke (a component whose object was never live gets no onDestroy).
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}

  // Pointer events on this object's pointer target (its 2D collider or interface element).
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}          // released, wherever the pointer is
  virtual void onPointerUpAsButton() {}  // released over the same target it was pressed on
  virtual void onPointerDrag() {}        // every frame while the press is held
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}

  // Physics events (one of the two colliders is a trigger / two solid colliders touched).
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}

  // Pointer targets (colliders, interface graphics) override these.
  virtual PickKind pickKind() const { return PickKind::None; }
  virtual bool hitTest(Vec2 /*screenPx*/) const { return false; }
  virtual float pickOrder() const { return 0; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // The component runs: enabled, its object live, not removed.
  bool isActiveAndEnabled() const;
  bool removed() const { return removed_; }

  GameObject& gameObject() const { return *object_; }
  GameObject* object() const { return object_; }
  Engine& engine() const;
  template <class T>
  T* getComponent() const;

  // Conveniences for scripts.
  GameObject* instantiate(const ObjRef& original, Vec3 position, float rotation = 0,
                          GameObject* parent = nullptr) const;
  void invoke(const std::string& method, float delaySeconds);
  void startRoutine(Routine r);
  void stopAllRoutines();

 private:
  friend class GameObject;
  friend class Engine;
  friend struct CopyAccess;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without its onDisable yet
  bool removed_ = false;
  bool destroyed_ = false;  // onDestroy ran (or was skipped): the component has ended
  bool queuedStart_ = false;
  unsigned routineEpoch_ = 0;  // a stop of all routines moves it on; older routines end
  int runIndex_ = -1;          // place in the engine's list of running components
};

// Registry of component classes by name (content files name them). Registering keeps the name's
// pointer and the factory in a list (no copy of the name, no node per class); the first lookup
// builds a hash table over the list (a registration after it makes it build the table again).
class ComponentRegistry {
 public:
  using Factory = std::shared_ptr<Component> (*)();
  // `name` must live as long as the program (a string literal). A name registered twice makes
  // the later registration's class.
  static void add(const char* name, Factory f);
  // Null for a name no class is registered under.
  static std::shared_ptr<Component> create(std::string_view name);
  static bool has(std::string_view name);
  // Every registered name, in alphabetical order.
  static std::vector<std::string> names();
};

// Components are made from the same recycling lists as their copies (clone): one kind of
// shared_ptr control block per component class instead of two (each kind is a class of its own,
// with its vtable, type name and functions in the program).
template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    ComponentRegistry::add(name, [] { return std::shared_ptr<Component>(makePooled<T>()); });
  }
};

}  // namespace vx

// In the class body: the name, the copy and the type tag of a component class.
#define VX_COMPONENT(T)                                     \
 public:                                                    \
  static constexpr const char* kTypeName = #T;              \
  const char* typeName() const override {                   \
    return kTypeName;                                       \
  }                                                         \
  std::shared_ptr<::vx::Component> clone() const override { \
    return ::vx::makePooled<T>(*this);                      \
  }                                                         \
                                                            \
 private:

// In the class's source file: makes the class known to content files by its name.
#define VX_REGISTER_COMPONENT(T) static const ::vx::ComponentRegistrar<T> vx_registrar_##T(#T)
