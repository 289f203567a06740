#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/device/ads.h"
#include "engine/device/device.h"
#include "engine/device/purchases.h"
#include "engine/device/services.h"
#include "engine/device/sharing.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace vx {

// The engine's bookkeeping on objects and components (copies, scene links, past lives).
struct CopyAccess {
  static bool everLive(const GameObject& o) { return o.everLive_; }
  static std::uint64_t& copyRound(GameObject& o) { return o.copyRound_; }
  static std::uint32_t& copyIndex(GameObject& o) { return o.copyIndex_; }
  static std::weak_ptr<GameObject>& liveCopy(GameObject& o) { return o.liveCopy_; }
  static bool& definesScene(GameObject& o) { return o.definesScene_; }
  static Engine*& engineOf(GameObject& o) { return o.engine_; }
};

namespace {
// Scaled clocks are sums of float frame lengths: a call due after 0.5 s must not miss the frame
// where 30 frames of 1/60 s add up to 0.49999.
constexpr double kTimeEpsilon = 1e-6;

// Asks for an object's memory (its block with the shared count in front) ahead of its use: a
// scene pass knows the next objects from a list long before it reaches them, and a wait on
// memory at every object would otherwise add up over a large scene.
void prefetchObject(const GameObject* o) {
  const char* p = reinterpret_cast<const char*>(o) - 16;
  for (std::size_t at = 0; at < sizeof(GameObject) + 16; at += 64) __builtin_prefetch(p + at);
}
// The storage of its two lists (the object itself must be in the cache by then: asked for a
// step earlier). Without it the step that asks for the components waits on the list first.
void prefetchLists(const GameObject* o) {
  __builtin_prefetch(o->components().data());
  __builtin_prefetch(o->children().data());
}
void prefetchComponents(const GameObject* o) {
  for (auto& c : o->components()) {
    const char* p = reinterpret_cast<const char*>(c.get()) - 16;
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
  }
}

template <class Fn>
void walk(GameObject& o, const Fn& fn) {
  fn(o);
  for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], fn);
}

// Takes a removed tree out of the scene.
void leaveScene(GameObject& o) {
  CopyAccess::engineOf(o) = nullptr;
  const auto& children = o.children();
  const size_t n = children.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 2 < n) prefetchObject(children[i + 2].get());
    if (i + 1 < n) prefetchLists(children[i + 1].get());
    leaveScene(*children[i]);
  }
}

// Only through the parts that have been live: below an object that never was, nothing was.
template <class Fn>
void walkEverLive(GameObject& o, const Fn& fn) {
  if (!CopyAccess::everLive(o)) return;
  fn(o);
  for (size_t i = 0; i < o.children().size(); ++i) walkEverLive(*o.children()[i], fn);
}

template <class Fn>
void walkLive(GameObject& o, const Fn& fn) {
  if (!o.activeSelf() || o.pendingRemoval()) return;
  fn(o);
  for (size_t i = 0; i < o.children().size(); ++i) walkLive(*o.children()[i], fn);
}
}  // namespace

struct Engine::NoServices {
  NoAds ads;
  NoPurchases purchases;
  NoSharing sharing;
  NoLinks links;
};

Engine::Engine()
    : physics_(std::make_unique<Physics2D>(*this)),
      pointer_(std::make_unique<PointerDispatcher>(*this)),
      none_(std::make_unique<NoServices>()) {}

Engine::~Engine() {
  clearScene(false);
}

// ---- scenes ----

void Engine::addScene(std::shared_ptr<const SceneDef> def) {
  // A template's reference to one of these objects means its copy in the running scene (none
  // while another scene runs), never the definition.
  for (auto& r : def->roots) walk(*r, [](GameObject& o) { CopyAccess::definesScene(o) = true; });
  scenes_[def->name] = std::move(def);
}

void Engine::addedToScene(GameObject& o) {
  walk(o, [](GameObject& each) { CopyAccess::definesScene(each) = true; });
}

const SceneDef* Engine::scene(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second.get();
}

void Engine::loadScene(const std::string& name) {
  if (!scene(name)) {
    Log::error("no scene named \"" + name + "\"");
    return;
  }
  requestedScene_ = name;
}

bool Engine::loadSceneNow(const std::string& name) {
  if (!scene(name)) {
    Log::error("no scene named \"" + name + "\"");
    return false;
  }
  requestedScene_ = name;
  // Inside a frame the scene goes at the frame's end, as with loadScene: the passes of the
  // frame hold places in lists that a load rebuilds.
  if (!inFrame_) doSceneLoad();
  return true;
}

void Engine::clearScene(bool keepKept, bool keepRemains) {
  std::vector<std::shared_ptr<GameObject>> keep;
  std::vector<std::shared_ptr<GameObject>> drop;
  for (auto& r : roots_) {
    if (keepKept && keptAcrossLoads(r.get()) && !r->pendingRemoval())
      keep.push_back(r);
    else
      drop.push_back(r);
  }
  for (auto& r : drop) markPending(r.get());
  destroyPending(keepRemains);
  roots_ = std::move(keep);
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](auto& w) { return w.expired(); }),
              kept_.end());
  if (!keepKept) {
    // Routines of kept objects go with the process.
    for (auto& s : routines_)
      if (s.handle) s.handle.destroy();
    routines_.clear();
    ++routineGeneration_;
    delayed_.clear();
    removals_.clear();
    running_.clear();
    startQueue_.clear();
  }
  if (!keepKept) physics_->clear();
}

void Engine::doSceneLoad() {
  std::string name = std::move(requestedScene_);
  requestedScene_.clear();
  const SceneDef* def = scene(name);
  if (!def) return;
  if (def->beforeLoad) def->beforeLoad();
  // The old trees are ended here but taken apart during the copy, object for object, so the
  // copy takes the blocks each part has just given back while they are still in the cache.
  clearScene(true, true);
  std::reverse(remains_.begin(), remains_.end());  // the first tree comes apart first
  physics_->clear();
  pointer_->reset();
  currentScene_ = name;
  ++sceneLoads_;

  std::vector<GameObject*> sources;
  sources.reserve(def->roots.size());
  for (auto& r : def->roots) sources.push_back(r.get());
  auto copies = copyTrees(sources, true);
  while (!remains_.empty()) takeApartOne();
  // What pointed at the old scene goes now that the old scene is gone.
  dropStaleSchedules();
  size_t first = roots_.size();
  roots_.reserve(first + copies.size());
  for (auto& c : copies) roots_.push_back(std::move(c));
  // Everything wakes after the whole scene exists, in scene order.
  size_t base = wakeOrder_.size();
  for (size_t i = first; i < roots_.size(); ++i) gatherWaking(*roots_[i]);
  wakeGathered(base);
}

// ---- objects ----

GameObject* Engine::find(std::string_view name) const {
  GameObject* found = nullptr;
  for (auto& r : roots_) {
    walkLive(*r, [&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    if (found) break;
  }
  return found;
}

int Engine::countWithTag(std::string_view tag) const {
  int n = 0;
  for (auto& r : roots_) walkLive(*r, [&](GameObject& o) { n += o.tag() == tag; });
  return n;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    walkLive(*r, [&](GameObject& o) {
      if (o.tag() == tag) out.push_back(&o);
    });
  return out;
}

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) {
    auto keep = roots_[i];
    walk(*keep, [&](GameObject& o) {
      if (!o.pendingRemoval()) fn(o);
    });
  }
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  auto o = std::make_shared<GameObject>(std::move(name));
  o->engine_ = this;
  GameObject* raw = o.get();
  if (parent)
    parent->attachChild(std::move(o));
  else
    roots_.push_back(std::move(o));
  if (raw->live()) objectBecameLive(raw);
  return raw;
}

namespace {

// Each copy of trees has a number of its own: an original's mark (the number and the place of its
// copy) means something only during the copy that set it, and is never cleared.
std::uint64_t nextCopyRound() {
  static std::atomic<std::uint64_t> rounds{0};
  return rounds.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The marks of one copy: which originals it has copied so far, and their copies.
class CopyMarks {
 public:
  explicit CopyMarks(std::vector<GameObject*>& copies)
      : round_(nextCopyRound()), copies_(copies), from_(copies.size()) {}
  ~CopyMarks() { copies_.resize(from_); }
  CopyMarks(const CopyMarks&) = delete;
  CopyMarks& operator=(const CopyMarks&) = delete;

  void mark(GameObject& original, GameObject* copy) {
    CopyAccess::copyRound(original) = round_;
    CopyAccess::copyIndex(original) = static_cast<std::uint32_t>(copies_.size());
    copies_.push_back(copy);
  }
  GameObject* of(GameObject& o) const {
    return CopyAccess::copyRound(o) == round_ ? copies_[CopyAccess::copyIndex(o)] : nullptr;
  }
  // A component's copy is the one in the same place of its object's copy (a copy leaves out the
  // removed components), so components carry no marks of their own.
  Component* of(const Component& c) const {
    GameObject* owner = c.object();
    if (c.removed() || !owner) return nullptr;
    GameObject* k = of(*owner);
    if (!k) return nullptr;
    size_t at = 0;
    for (auto& x : owner->components()) {
      if (x.get() == &c) return at < k->components().size() ? k->components()[at].get() : nullptr;
      if (!x->removed()) ++at;
    }
    return nullptr;
  }

 private:
  std::uint64_t round_;
  std::vector<GameObject*>& copies_;
  size_t from_;
};

// Where a reference of a fresh copy points: into the copy wherever it pointed into the copied
// subtree; a reference to a scene definition's object goes to that object's copy in the running
// scene; all others stay as they are.
GameObject* remapTarget(const CopyMarks& marks, GameObject* t) {
  if (!t) return nullptr;
  if (GameObject* c = marks.of(*t)) return c;
  if (!t->inScene() && CopyAccess::definesScene(*t)) {
    // Never the definition itself: a script must not change what the next load builds.
    auto live = CopyAccess::liveCopy(*t).lock();
    return live.get();
  }
  return t;
}

Component* remapTarget(const CopyMarks& marks, Component* c) {
  if (!c) return nullptr;
  if (Component* k = marks.of(*c)) return k;
  GameObject* owner = c->object();
  if (owner && !owner->inScene() && CopyAccess::definesScene(*owner)) {
    auto live = CopyAccess::liveCopy(*owner).lock();
    if (!live) return nullptr;
    // The copy has the definition's components in the same order.
    const auto& from = owner->components();
    const auto& to = live->components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
      if (from[i].get() == c) return to[i].get();
    return nullptr;
  }
  return c;
}

// Points the references of a fresh copy whose targets are copied already, while both are fresh
// in memory; the others wait in the list, with their targets, until the targets are copied or
// the copy ends. (Nothing is removed while a copy is made, so the targets stay.)
class EarlyRemap : public PartialFieldVisitor {
 public:
  EarlyRemap(const CopyMarks& marks, std::vector<Engine::WaitingRef>& waiting)
      : marks_(marks), waiting_(waiting) {}
  void visit(const char*, ObjRef& r) override { take(r); }
  void visit(const char*, CompRefBase& r) override { take(r); }
  void visit(const char*, std::vector<ObjRef>& v) override {
    for (auto& r : v) take(r);
  }
  void visit(const char*, CompRefListBase& v) override {
    for (size_t i = 0; i < v.size(); ++i) take(v.at(i));
  }
  void visit(const char*, std::vector<Binding>& v) override {
    for (auto& b : v) take(b.target);
  }

 private:
  void take(ObjRef& r) {
    GameObject* t = r.raw();
    if (!t) {
      r.reset();  // a target gone: the copy does not keep its memory
      return;
    }
    if (GameObject* c = marks_.of(*t))
      r = ObjRef(c);
    else
      waiting_.push_back({&r, t, nullptr, nullptr});
  }
  void take(CompRefBase& r) {
    Component* t = r.rawBase();
    if (!t) {
      r.setBase(nullptr);
      return;
    }
    if (Component* k = marks_.of(*t))
      r.setBase(k);
    else
      waiting_.push_back({nullptr, nullptr, &r, t});
  }
  const CopyMarks& marks_;
  std::vector<Engine::WaitingRef>& waiting_;
};

// Points a waiting reference at its target's copy if there is one by now.
bool pointAtCopy(const CopyMarks& marks, const Engine::WaitingRef& w) {
  if (w.object) {
    GameObject* c = marks.of(*w.objectTarget);
    if (c) *w.object = ObjRef(c);
    return c != nullptr;
  }
  Component* k = marks.of(*w.componentTarget);
  if (k) w.component->setBase(k);
  return k != nullptr;
}

}  // namespace

std::vector<std::shared_ptr<GameObject>> Engine::copyTrees(const std::vector<GameObject*>& sources,
                                                           bool linkScene) {
  // Every original remembers its copy while the trees are copied. A copied component's
  // references are pointed at once where their targets have been copied already; the others
  // (targets later in the trees, or outside them) wait and are tried again when the object
  // that holds them has its subtree copied (a reference to a sibling or a child is pointed
  // then, while it is fresh in memory), and those still waiting at the end are pointed there,
  // so references between the trees land in the copies too.
  CopyMarks marks(copies_);
  const size_t waitingFrom = copyWaiting_.size();
  EarlyRemap early(marks, copyWaiting_);
  auto retryWaiting = [&](size_t from) {
    size_t kept = from;
    for (size_t i = from; i < copyWaiting_.size(); ++i) {
      if (!pointAtCopy(marks, copyWaiting_[i])) copyWaiting_[kept++] = copyWaiting_[i];
    }
    copyWaiting_.resize(kept);
  };
  auto copy = [&](GameObject& src, auto& self) -> std::shared_ptr<GameObject> {
    if (linkScene && !remains_.empty()) takeApartOne();
    auto o = makePooled<GameObject>();
    o->name_ = src.name_;
    o->tag_ = src.tag_;
    o->layer_ = src.layer_;
    o->active_ = src.active_;
    o->pos_ = src.pos_;
    o->rot_ = src.rot_;
    o->scale_ = src.scale_;
    o->engine_ = this;
    marks.mark(src, o.get());
    if (linkScene) CopyAccess::liveCopy(src) = o;
    const size_t waitingHere = copyWaiting_.size();
    o->components_.reserve(src.components_.size());
    for (auto& c : src.components_) {
      if (c->removed()) continue;
      auto k = c->clone();
      k->object_ = o.get();
      o->components_.push_back(std::move(k));
    }
    // The components' references to their own object or its components point at once.
    for (auto& k : o->components_) k->fields(early);
    o->children_.reserve(src.children_.size());
    const size_t kids = src.children_.size();
    for (size_t i = 0; i < kids; ++i) {
      GameObject* ch = src.children_[i].get();
      if (i + 3 < kids) prefetchObject(src.children_[i + 3].get());
      if (i + 2 < kids) prefetchLists(src.children_[i + 2].get());
      if (i + 1 < kids) prefetchComponents(src.children_[i + 1].get());
      if (ch->pendingRemoval()) continue;
      auto k = self(*ch, self);
      k->parent_ = o.get();
      o->children_.push_back(std::move(k));
    }
    if (!o->children_.empty() && copyWaiting_.size() > waitingHere) retryWaiting(waitingHere);
    return o;
  };
  std::vector<std::shared_ptr<GameObject>> out;
  out.reserve(sources.size());
  for (GameObject* s : sources) out.push_back(copy(*s, copy));
  for (size_t i = waitingFrom; i < copyWaiting_.size(); ++i) {
    const WaitingRef& w = copyWaiting_[i];
    if (w.object)
      *w.object = ObjRef(remapTarget(marks, w.objectTarget));
    else
      w.component->setBase(remapTarget(marks, w.componentTarget));
  }
  copyWaiting_.resize(waitingFrom);
  return out;
}

GameObject* Engine::spawn(GameObject& original, GameObject* parent, const Vec3* position,
                          float rotation) {
  std::shared_ptr<GameObject> root = std::move(copyTrees({&original})[0]);
  GameObject* o = root.get();
  // The copy joins the scene asleep and is placed before it wakes, so its wake and start see
  // where it stands.
  bool active = o->active_;
  o->active_ = false;
  if (parent)
    parent->attachChild(std::move(root));
  else
    roots_.push_back(std::move(root));
  if (position) {
    o->setPosition(*position);
    o->setRotation(rotation);
  }
  o->setActive(active);
  if (onSpawn) onSpawn(original, *o);
  return o;
}

GameObject* Engine::instantiate(GameObject& original, GameObject* parent) {
  return spawn(original, parent, nullptr, 0);
}

GameObject* Engine::instantiate(GameObject& original, Vec3 position, float rotation,
                                GameObject* parent) {
  return spawn(original, parent, &position, rotation);
}

void Engine::markPending(GameObject* o) {
  if (!o || o->pendingRemoval()) return;
  bool wasLive = o->live();
  // Marked first, so the onDisable hooks below already see it as gone (and a second removal
  // of it from there is a no-op). It stays in its parent's list until the end of the frame.
  size_t base = stopping_.size();
  gatherStopping(*o, true, wasLive);
  pendingDestroy_.push_back(o->shared_from_this());
  if (wasLive) disableGathered(base);
}

void Engine::destroy(GameObject* o, float delaySeconds) {
  if (!o || !o->inScene()) return;
  if (delaySeconds > 0) {
    removals_.push_back({time_.time + delaySeconds, ++seq_, o->weak_from_this(), {}});
    return;
  }
  markPending(o);
}

void Engine::destroy(Component* c, float delaySeconds) {
  if (!c || c->removed_ || !c->object_ || !c->object_->inScene()) return;
  if (delaySeconds > 0) {
    removals_.push_back({time_.time + delaySeconds, ++seq_, {}, c->weak_from_this()});
    return;
  }
  c->removed_ = true;
  stopRoutines(c);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    componentDisabled(c);
    c->onDisable();
  }
  pendingComponentDestroy_.push_back(c->weak_from_this());
}

void Engine::keepAcrossLoads(GameObject* o) {
  if (!o) return;
  while (o->parent_) o = o->parent_;  // only whole trees survive a load
  if (!keptAcrossLoads(o)) kept_.push_back(o->weak_from_this());
}

bool Engine::keptAcrossLoads(const GameObject* o) const {
  for (auto& w : kept_)
    if (w.lock().get() == o) return true;
  return false;
}

void Engine::endComponent(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  if (c.awoken_) c.onDestroy();
}

void Engine::takeApartOne() {
  std::shared_ptr<GameObject> o = std::move(remains_.back());
  remains_.pop_back();
  const size_t n = remains_.size();
  if (n >= 3) prefetchObject(remains_[n - 3].get());
  if (n >= 2) prefetchLists(remains_[n - 2].get());
  if (n >= 1) prefetchComponents(remains_[n - 1].get());
  // An object someone else still holds goes whole when they let go, as it would have: out of the
  // scene (the last trees of the old scene leave it here, see destroyPending) and without a
  // parent (one here has been taken apart).
  if (o.use_count() != 1) {
    o->parent_ = nullptr;
    leaveScene(*o);
    return;
  }
  o->components_.clear();
  // Its children next, in scene order; it goes itself when this reference does.
  for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
    remains_.push_back(std::move(*it));
  o->children_.clear();
}

void Engine::destroyPending(bool keepRemains) {
  // Trees kept for the copy to take apart leave the scene as late as anything could tell: before
  // the next hook runs, and the last ones (no hook runs after them) object by object as the copy
  // takes them apart. A large scene's end saves a pass over the whole old scene that way.
  size_t unleft = remains_.size();
  auto leaveKept = [&] {
    for (; unleft < remains_.size(); ++unleft) leaveScene(*remains_[unleft]);
  };
  // An onDestroy may remove more (another object, a sibling component): those go in the same
  // frame, and every component ends once, whatever the order of the requests.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    leaveKept();
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& w : comps) {
      auto c = w.lock();
      if (!c || !c->object_) continue;
      endComponent(*c);
      auto& list = c->object_->components_;
      list.erase(std::remove(list.begin(), list.end(), c), list.end());
    }
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    ++destroyGeneration_;
    for (auto& o : objs) {
      leaveKept();
      if (!o->inScene()) continue;  // went with an ancestor removed earlier in this pass
      // By index: an onDestroy may add to the list; nothing is freed before the pass ends. Only
      // components that woke get an end, so the parts that never were live are passed over.
      walkEverLive(*o, [&](GameObject& g) {
        for (size_t i = 0; i < g.components_.size(); ++i) endComponent(*g.components_[i]);
      });
      if (o->parent_) {
        o->parent_->detachChild(o.get());
      } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
      }
      if (keepRemains) {
        // A hook that started another scene at once has had the kept trees taken apart.
        unleft = std::min(unleft, remains_.size());
        remains_.push_back(std::move(o));
      } else {
        leaveScene(*o);
      }
    }
  }
}

// ---- lifecycle ----

void Engine::componentEnabled(Component* c) {
  c->runIndex_ = static_cast<int>(running_.size());
  running_.push_back(c);
  if (!c->started_ && !c->queuedStart_) {
    c->queuedStart_ = true;
    startQueue_.push_back(c->weak_from_this());
  }
}

void Engine::componentDisabled(Component* c) {
  if (c->runIndex_ >= 0 && c->runIndex_ < static_cast<int>(running_.size()) &&
      running_[static_cast<size_t>(c->runIndex_)] == c)
    running_[static_cast<size_t>(c->runIndex_)] = nullptr;
  c->runIndex_ = -1;
  runningDirty_ = true;
}

void Engine::objectBecameLive(GameObject* o) {
  size_t base = wakeOrder_.size();
  gatherWaking(*o);
  wakeGathered(base);
}

void Engine::gatherWaking(GameObject& root) {
  if (!root.live()) return;
  walkLive(root, [&](GameObject& g) {
    g.everLive_ = true;
    for (auto& c : g.components_) wakeOrder_.push_back(c.get());
  });
}

void Engine::wakeGathered(size_t base) {
  // Everything that became live, in scene order; each component wakes (once) and is enabled.
  // Plain pointers are safe while no removal is carried out (only a scene started at once from
  // a wake does that, and then the rest of this list is gone). A wake that makes more objects
  // live wakes them from the end of the list and hands that part back before this pass goes on.
  const size_t end = wakeOrder_.size();
  unsigned generation = destroyGeneration_;
  for (size_t i = base; i < end; ++i) {
    if (generation != destroyGeneration_) break;
    wakeOne(*wakeOrder_[i]);
  }
  wakeOrder_.resize(base);
}

void Engine::wakeOne(Component& c) {
  if (c.removed_ || !c.object_ || !c.object_->live()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  if (c.enabled_ && !c.removed_ && !c.enabledCalled_ && c.object_->live()) {
    c.enabledCalled_ = true;
    componentEnabled(&c);
    c.onEnable();
  }
}

void Engine::componentAdded(Component* c) {
  wakeOne(*c);
}

void Engine::objectStoppedLive(GameObject* o) {
  size_t base = stopping_.size();
  gatherStopping(*o, false, true);
  disableGathered(base);
}

void Engine::gatherStopping(GameObject& g, bool mark, bool live) {
  // Every routine of the live part stops and its enabled components are gathered, in scene
  // order. Below an object that was inactive nothing was live: its components were switched
  // off and their routines ended when it went inactive, and none can start while it is.
  if (mark) g.pendingRemoval_ = true;
  if (live)
    for (auto& c : g.components_) {
      stopRoutines(c.get());
      if (c->enabledCalled_) stopping_.push_back(c.get());
    }
  const size_t n = g.children_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* child = g.children_[i].get();
    if (mark && i + 2 < n) prefetchObject(g.children_[i + 2].get());
    if (mark && i + 1 < n) prefetchLists(g.children_[i + 1].get());
    bool childLive = live && child->active_;
    if (mark || childLive) gatherStopping(*child, mark, childLive);
  }
}

void Engine::disableGathered(size_t base) {
  // Components are freed only when removals are carried out, so the list may hold plain
  // pointers unless an onDisable starts a new scene at once. A hook that switches off more
  // uses the list from its end and hands that part back before this pass goes on.
  const size_t end = stopping_.size();
  unsigned generation = destroyGeneration_;
  for (size_t i = base; i < end; ++i) {
    if (generation != destroyGeneration_) break;
    Component* c = stopping_[i];
    if (!c->enabledCalled_) continue;
    c->enabledCalled_ = false;
    componentDisabled(c);
    c->onDisable();
  }
  stopping_.resize(base);
}

void Engine::runStarts() {
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    auto c = startQueue_[i].lock();
    if (!c) continue;
    c->queuedStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->start();
  }
  startQueue_.clear();
}

void Engine::runPhysics() {
  physicsAccumulator_ += time_.deltaTime;
  float step = time_.fixedDeltaTime;
  // A long stall would otherwise make the next frame run hundreds of steps.
  if (physicsAccumulator_ > step * 8) physicsAccumulator_ = step * 8;
  while (physicsAccumulator_ + kTimeEpsilon >= step && step > 0) {
    physicsAccumulator_ -= step;
    size_t n = running_.size();
    for (size_t i = 0; i < n && i < running_.size(); ++i) {
      Component* c = running_[i];
      if (c && c->started_) c->fixedUpdate();
    }
    physics_->step(step);
    if (sceneLoadRequested()) break;
  }
}

void Engine::runUpdates() {
  size_t n = running_.size();
  for (size_t i = 0; i < n && i < running_.size(); ++i) {  // a new process may empty it
    Component* c = running_[i];
    if (c && c->started_) c->update();
  }
  compactRunning();
}

void Engine::compactRunning() {
  if (!runningDirty_) return;
  running_.erase(std::remove(running_.begin(), running_.end(), nullptr), running_.end());
  for (size_t i = 0; i < running_.size(); ++i) running_[i]->runIndex_ = static_cast<int>(i);
  runningDirty_ = false;
}

void Engine::dropStaleSchedules() {
  // What pointed at the old scene goes now, not when it falls due: a weak reference keeps the
  // memory of its component (made with its control block) until it is dropped.
  compactRunning();
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                   [](const std::weak_ptr<Component>& w) { return w.expired(); }),
                    startQueue_.end());
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [](const Delayed& d) { return d.target.expired(); }),
                 delayed_.end());
  removals_.erase(
      std::remove_if(removals_.begin(), removals_.end(),
                     [](const Removal& r) { return r.object.expired() && r.component.expired(); }),
      removals_.end());
  for (auto& s : routines_)
    if (s.handle && routineStopped(s)) {
      s.handle.destroy();
      s.handle = {};
    }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineSlot& s) { return !s.handle; }),
                  routines_.end());
  ++routineGeneration_;  // a pass that resumes routines must not use its old places
}

// ---- delayed calls, messages ----

void Engine::invoke(Component* c, const std::string& method, float delaySeconds) {
  if (!c || !c->object_) return;
  delayed_.push_back(
      {time_.time + std::max(0.0f, delaySeconds), ++seq_, c->weak_from_this(), method});
}

void Engine::cancelInvokes(Component* c) {
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                [c](const Delayed& d) { return d.target.lock().get() == c; }),
                 delayed_.end());
}

bool Engine::callMethod(Component& c, std::string_view method, const MethodArg& arg) {
  const MethodEntry* m = findMethod(c.methods(), method);
  if (!m) {
    Log::warning(std::string(c.typeName()) + " on " + c.gameObject().path() + " has no method \"" +
                 std::string(method) + "\"");
    return false;
  }
  m->call(c, arg);
  return true;
}

void Engine::sendMessage(GameObject* o, std::string_view method, const MethodArg& arg) {
  if (!o || !o->live()) return;
  if (onMessage) onMessage(*o, method);
  ObjectComponents comps = o->components_;
  for (auto& c : comps) {
    if (c->removed_) continue;
    if (const MethodEntry* m = findMethod(c->methods(), method)) m->call(*c, arg);
  }
}

// Takes the entries due by `now` out of a schedule, in the order they fall due (then the order
// they were made).
template <class Entry>
std::vector<Entry> takeDue(std::vector<Entry>& schedule, double now) {
  std::vector<Entry> due;
  for (auto it = schedule.begin(); it != schedule.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = schedule.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  return due;
}

void Engine::runDelayedCalls() {
  for (auto& d : takeDue(delayed_, time_.time + kTimeEpsilon)) {
    auto c = d.target.lock();
    // A delayed call reaches a component that still exists in the scene, switched off or not.
    if (!c || c->removed_ || !c->object_ || c->object_->pendingRemoval() || !c->object_->inScene())
      continue;
    callMethod(*c, d.method, {});
  }
}

void Engine::runRemovals() {
  for (auto& r : takeDue(removals_, time_.time + kTimeEpsilon)) {
    if (auto o = r.object.lock()) destroy(o.get());
    if (auto c = r.component.lock()) destroy(c.get());
  }
}

// ---- routines ----

void Engine::startRoutine(Component* c, Routine r) {
  Routine::Handle h = r.release();
  if (!h) return;
  if (!c || c->removed_ || !c->object_ || !c->object_->live()) {
    Log::warning(std::string("a routine cannot start on ") +
                 (c && c->object_ ? c->object_->path() : std::string("nothing")) +
                 ": the object is not live");
    h.destroy();
    return;
  }
  RoutineSlot slot{c->weak_from_this(), h, c->routineEpoch_, 0, 0};
  resumeOne(slot);
  if (!slot.handle) return;
  // It may have stopped its own component's routines, or ended its object, before its first wait.
  if (routineStopped(slot))
    slot.handle.destroy();
  else
    routines_.push_back(std::move(slot));
}

bool Engine::routineStopped(const RoutineSlot& slot) const {
  auto owner = slot.owner.lock();
  return !owner || owner->removed_ || owner->routineEpoch_ != slot.epoch || !owner->object_ ||
         !owner->object_->live();
}

void Engine::resumeOne(RoutineSlot& slot) {
  Routine::Handle h = slot.handle;
  h.promise().wait = Routine::promise_type::Wait::None;
  h.resume();
  if (h.done()) {
    h.destroy();
    slot.handle = {};
    return;
  }
  auto& p = h.promise();
  if (p.wait == Routine::promise_type::Wait::Seconds) slot.due = time_.time + p.seconds;
  // No wait ends within the frame it began.
  slot.frame = time_.frameCount;
}

void Engine::stopRoutines(Component* c) {
  // Every routine started before this moment is stale now; the next pass over the list ends
  // them. The routine that asked (if any) ends at its next wait.
  if (c) ++c->routineEpoch_;
}

void Engine::resumeRoutines(Routine::promise_type::Wait which) {
  using Wait = Routine::promise_type::Wait;
  size_t n = routines_.size();
  double now = time_.time + kTimeEpsilon;
  unsigned generation = routineGeneration_;
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    RoutineSlot slot = routines_[i];
    if (!slot.handle || routineStopped(slot)) continue;
    auto& p = slot.handle.promise();
    bool later = slot.frame < time_.frameCount;
    bool ready = false;
    if (p.wait == Wait::Seconds)
      ready = which == Wait::Seconds && later && slot.due <= now;
    else if (p.wait == Wait::NextFrame)
      ready = which == Wait::Seconds && later;
    else if (p.wait == Wait::EndOfFrame)
      ready = which == Wait::EndOfFrame;
    if (!ready) continue;
    routines_[i].handle = {};  // taken while it runs: nothing else can destroy it meanwhile
    resumeOne(slot);
    if (generation != routineGeneration_) {
      // The routine loaded a scene or started a new process at once: the list was rebuilt
      // under it. It goes back on the list if its object lives on (one kept across loads).
      if (slot.handle) {
        if (routineStopped(slot))
          slot.handle.destroy();
        else
          routines_.push_back(slot);
      }
      return;
    }
    if (slot.handle) {
      routines_[i].handle = slot.handle;
      routines_[i].due = slot.due;
      routines_[i].frame = slot.frame;
    }
  }
  // Drop finished and stopped routines.
  for (auto& s : routines_) {
    if (s.handle && routineStopped(s)) {
      s.handle.destroy();
      s.handle = {};
    }
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineSlot& s) { return !s.handle; }),
                  routines_.end());
}

// ---- frame ----

Camera* Engine::mainCamera() const {
  Camera* cam = nullptr;
  for (auto& r : roots_) {
    walkLive(*r, [&](GameObject& o) {
      if (!cam)
        if (auto* c = o.getComponent<Camera>())
          if (c->enabled()) cam = c;
    });
    if (cam) break;
  }
  return cam;
}

void Engine::setServices(const Services& s) {
  ads_ = s.ads;
  purchases_ = s.purchases;
  sharing_ = s.sharing;
  links_ = s.links;
}

AdService& Engine::ads() const {
  return ads_ ? *ads_ : none_->ads;
}

PurchaseService& Engine::purchases() const {
  return purchases_ ? *purchases_ : none_->purchases;
}

ShareService& Engine::sharing() const {
  return sharing_ ? *sharing_ : none_->sharing;
}

LinkService& Engine::links() const {
  return links_ ? *links_ : none_->links;
}

Vec2 Engine::screenSize() const {
  return device_ ? device_->screenSize() : Vec2{1080, 2340};
}

void Engine::frame(float unscaledDt) {
  struct InFrame {
    bool& flag;
    ~InFrame() { flag = false; }
  } inFrame{inFrame_ = true};
  time_.frameCount++;
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.unscaledTime += unscaledDt;
  time_.time += time_.deltaTime;

  if (device_) input_.setScreenSize(device_->screenSize());
  input_.beginFrame();
  if (!sceneLoadRequested()) pointer_->dispatch();
  runStarts();
  runPhysics();
  runUpdates();
  resumeRoutines(Routine::promise_type::Wait::Seconds);
  runDelayedCalls();
  runRemovals();
  if (onDraw) onDraw();
  resumeRoutines(Routine::promise_type::Wait::EndOfFrame);
  destroyPending();
  if (sceneLoadRequested()) doSceneLoad();
}

void Engine::applicationPause(bool paused) {
  std::vector<Component*> comps(running_.begin(), running_.end());
  for (Component* c : comps)
    if (c && c->runIndex_ >= 0) c->onApplicationPause(paused);
}

void Engine::resetProcess() {
  clearScene(false);
  kept_.clear();
  roots_.clear();
  requestedScene_.clear();
  currentScene_.clear();
  sceneLoads_ = 0;
  time_ = Time{};
  input_.reset();
  pointer_->reset();
  physicsAccumulator_ = 0;
  if (audio_) {
    audio_->stopAll();
    audio_->setGlobalVolume(1);
  }
}

}  // namespace vx
