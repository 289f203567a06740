// The engine: the running scene, its clock, input, physics, scheduling and services.
//
// One frame, in this order: input is read -> pointer events are dispatched -> new components
// start -> zero or more fixed physics steps (each: every-step hooks, bodies move, then contact
// and trigger events) -> every-frame hooks -> routines that are due resume -> delayed calls that
// are due run -> delayed removals that are due happen -> the frame is drawn -> end-of-frame
// routines resume -> objects removed this frame are destroyed -> a requested scene load happens.
//
// Start order: objects in scene order (depth first), every wake before any start.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace vx {

class Prefs;
class Device;
class AudioOut;
class Physics2D;
class PointerDispatcher;
class Camera;
class AdService;
class PurchaseService;
class ShareService;
class LinkService;
struct Services;

// A scene as data: its objects, built once from the content files, and its templates. Loading
// the scene copies these objects into the running scene.
struct SceneDef {
  std::string name;
  std::vector<std::shared_ptr<GameObject>> roots;
  std::map<std::string, std::shared_ptr<GameObject>> templates;
  // Called by each load of the scene before it copies these objects: a definition whose content
  // comes in later adds there what the load needs (see Engine::addedToScene).
  std::function<void()> beforeLoad;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Services, owned by the host (backend). All must be set before the first frame.
  void setPrefs(Prefs* p) { prefs_ = p; }
  void setDevice(Device* d) { device_ = d; }
  void setAudio(AudioOut* a) { audio_ = a; }
  // The platform's service providers (engine/device/services.h); each one missing is one that
  // offers nothing: no advert is ever ready, every purchase fails as unavailable, a share or an
  // address opened only leaves a log line.
  void setServices(const Services& s);
  void setAds(AdService* a) { ads_ = a; }
  void setPurchases(PurchaseService* p) { purchases_ = p; }
  void setSharing(ShareService* s) { sharing_ = s; }
  void setLinks(LinkService* l) { links_ = l; }
  AdService& ads() const;
  PurchaseService& purchases() const;
  ShareService& sharing() const;
  LinkService& links() const;
  Prefs& prefs() const { return *prefs_; }
  Device& device() const { return *device_; }
  AudioOut& audio() const { return *audio_; }
  bool hasPrefs() const { return prefs_ != nullptr; }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Physics2D& physics() { return *physics_; }
  PointerDispatcher& pointer() { return *pointer_; }

  // Scenes by name.
  void addScene(std::shared_ptr<const SceneDef> def);
  // An object hung into an added scene's definition afterwards (content that came later), with
  // its subtree: the definition's own, as addScene makes the rest.
  void addedToScene(GameObject& o);
  const SceneDef* scene(const std::string& name) const;
  // Requests a load; it happens at the end of the frame. Input stops being dispatched for the
  // rest of the frame.
  void loadScene(const std::string& name);
  // Loads at once (at process start). Called while a frame runs, it waits for the frame's end
  // like loadScene.
  bool loadSceneNow(const std::string& name);
  bool sceneLoadRequested() const { return !requestedScene_.empty(); }
  int sceneLoads() const { return sceneLoads_; }
  const std::string& currentScene() const { return currentScene_; }

  // Objects.
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // Live objects only, exact names.
  GameObject* find(std::string_view name) const;
  int countWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Every object of the scene (live or not, not pending removal), in scene order.
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // A copy of an object (a template, or a live object) with its whole subtree; references inside
  // the copied subtree point into the copy, references to a scene definition's object point to
  // its copy in the running scene (nothing once that copy is gone), all others stay. World
  // position and rotation are set when given, before the copy wakes. The original is not touched.
  GameObject* instantiate(GameObject& original, GameObject* parent = nullptr);
  GameObject* instantiate(GameObject& original, Vec3 position, float rotation,
                          GameObject* parent = nullptr);
  void destroy(GameObject* o, float delaySeconds = 0);
  void destroy(Component* c, float delaySeconds = 0);
  void keepAcrossLoads(GameObject* o);
  bool keptAcrossLoads(const GameObject* o) const;

  // Delayed calls and messages by name.
  void invoke(Component* c, const std::string& method, float delaySeconds);
  void cancelInvokes(Component* c);
  // Calls the method on every component of the object that has it; dropped silently when none
  // has it or the object is not live.
  void sendMessage(GameObject* o, std::string_view method, const MethodArg& arg = {});
  // Calls a method on one component; false (and a warning) when it has no such method.
  bool callMethod(Component& c, std::string_view method, const MethodArg& arg);

  // Runs the routine at once up to its first wait. A component whose object is not live cannot
  // start one (a warning). stopRoutines ends every routine of the component, the one that calls
  // it included (at its next wait).
  void startRoutine(Component* c, Routine r);
  void stopRoutines(Component* c);

  // The main camera: the first live Camera of the scene.
  Camera* mainCamera() const;
  Vec2 screenSize() const;

  // One frame of the given real length.
  void frame(float unscaledDt);
  // Called at the draw step of every frame (renderer, screen capture).
  std::function<void()> onDraw;
  // Writes the frame as drawn, the whole screen, as a 24-bit RGB PNG file (set by the host);
  // false, with the reason, when it cannot. Unset: no screen to capture.
  std::function<bool(const std::string& path, std::string& error)> captureScreen;
  // Called after every spawn of a copy (not for scene loads): the original and its copy.
  std::function<void(GameObject& original, GameObject& copy)> onSpawn;
  // Called for every message that reaches a live object, before its components take it
  // (whether or not one of them has that method).
  std::function<void(GameObject& receiver, std::string_view method)> onMessage;
  // The application was paused or resumed (phones end paused apps without warning).
  void applicationPause(bool paused);

  // A new process: every object goes (kept ones too), time and input start afresh.
  void resetProcess();

  // Components that are live and enabled (entries may be empty while a frame runs).
  const std::vector<Component*>& runningComponents() const { return running_; }

  // Engine internals used by components.
  void componentEnabled(Component* c);
  void componentDisabled(Component* c);
  void componentAdded(Component* c);
  void objectBecameLive(GameObject* o);
  void objectStoppedLive(GameObject* o);

  // A reference of a fresh copy whose target has not been copied yet, and that target (an
  // object reference or a component reference: one pair is set).
  struct WaitingRef {
    ObjRef* object;
    GameObject* objectTarget;
    CompRefBase* component;
    Component* componentTarget;
  };

 private:
  struct Delayed {
    double due;
    long seq;
    std::weak_ptr<Component> target;
    std::string method;
  };
  struct Removal {
    double due;
    long seq;
    std::weak_ptr<GameObject> object;
    std::weak_ptr<Component> component;
  };
  struct RoutineSlot {
    std::weak_ptr<Component> owner;
    Routine::Handle handle;
    unsigned epoch = 0;  // the owner's routine epoch when it started
    double due = 0;
    long frame = 0;  // the frame its current wait began
  };

  // linkScene: the sources are a scene definition's trees being loaded; each of their objects
  // remembers its copy (later spawns of templates find the scene's objects through it).
  std::vector<std::shared_ptr<GameObject>> copyTrees(const std::vector<GameObject*>& sources,
                                                     bool linkScene = false);
  GameObject* spawn(GameObject& original, GameObject* parent, const Vec3* position, float rotation);
  // Wakes are gathered into wakeOrder_ (from `base` on), then run in that order.
  void gatherWaking(GameObject& root);
  void wakeGathered(size_t base);
  void wakeOne(Component& c);
  // Marks a subtree for removal (mark) and gathers the enabled components of its live part
  // into stopping_, ending their routines; disableGathered switches them off in that order.
  void gatherStopping(GameObject& o, bool mark, bool live);
  void disableGathered(size_t base);
  void endComponent(Component& c);
  bool routineStopped(const RoutineSlot& slot) const;
  void runStarts();
  void runPhysics();
  void runUpdates();
  void compactRunning();
  void dropStaleSchedules();
  void resumeRoutines(Routine::promise_type::Wait which);
  void runDelayedCalls();
  void runRemovals();
  // keepRemains: the destroyed trees go to remains_ instead of being freed at once.
  void destroyPending(bool keepRemains = false);
  // Frees the next object of remains_ (its components and itself; its children wait there).
  void takeApartOne();
  void doSceneLoad();
  void markPending(GameObject* o);
  void resumeOne(RoutineSlot& slot);
  void clearScene(bool keepKept, bool keepRemains = false);

  Time time_;
  Input input_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<PointerDispatcher> pointer_;
  Prefs* prefs_ = nullptr;
  Device* device_ = nullptr;
  AudioOut* audio_ = nullptr;
  AdService* ads_ = nullptr;
  PurchaseService* purchases_ = nullptr;
  ShareService* sharing_ = nullptr;
  LinkService* links_ = nullptr;
  // What stands in for a missing provider; the engine's own, so handlers set on one die with it.
  struct NoServices;
  std::unique_ptr<NoServices> none_;

  std::map<std::string, std::shared_ptr<const SceneDef>> scenes_;
  std::string requestedScene_;
  std::string currentScene_;
  int sceneLoads_ = 0;

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<GameObject>> kept_;
  std::vector<std::shared_ptr<GameObject>> pendingDestroy_;
  // The trees a scene load has ended, taken apart while the new scene is copied (last one next).
  std::vector<std::shared_ptr<GameObject>> remains_;
  std::vector<std::weak_ptr<Component>> pendingComponentDestroy_;

  // Components that are live and enabled, in the order they became so (scene order at a load).
  std::vector<Component*> running_;
  std::vector<std::weak_ptr<Component>> startQueue_;
  bool runningDirty_ = false;

  std::vector<Delayed> delayed_;
  std::vector<Removal> removals_;
  std::vector<RoutineSlot> routines_;
  unsigned routineGeneration_ = 0;  // moves on whenever the routine list is rebuilt
  unsigned destroyGeneration_ = 0;  // moves on whenever removed objects are destroyed
  bool inFrame_ = false;
  long seq_ = 0;

  // Working lists of the scene passes, kept between loads so a load does not build them anew.
  // Wakes and switch-offs may nest (a hook that spawns or removes): each pass uses the part of
  // its list from where it began and gives it back at its end.
  std::vector<GameObject*> copies_;  // a copy's new objects, where its originals' marks point
  std::vector<WaitingRef> copyWaiting_;
  std::vector<Component*> wakeOrder_;
  std::vector<Component*> stopping_;
  double physicsAccumulator_ = 0;
};

}  // namespace vx
