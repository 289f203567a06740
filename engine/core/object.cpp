/*
 * Implements the scene tree and the references into it. Active and enabled flags are stored here,
 * and the engine is told only when a change takes effect on a live object. World transforms are
 * not cached: each read walks the parent chain, so a moved parent shows at once in its children.
 * References first check that the target still exists and only then read its removal flags.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vx {

// ---- references ----

ObjRef::ObjRef(GameObject* o) {
  // The object must already be owned by a shared_ptr. Before that, as in its own constructor,
  // weak_from_this() is empty and the reference reads as null.
  if (o) {
    p_ = o->weak_from_this();
    o_ = o;
  }
}
GameObject* ObjRef::get() const {
  GameObject* o = raw();
  return o && !o->pendingRemoval() ? o : nullptr;
}

Component* CompRefBase::getBase() const {
  Component* c = rawBase();
  if (!c || c->removed()) return nullptr;
  // A component also counts as gone when its object is waiting for removal, even if it was not
  // removed itself.
  if (c->object() && c->object()->pendingRemoval()) return nullptr;
  return c;
}
void CompRefBase::setBase(Component* c) {
  if (c)
    p_ = c->weak_from_this();
  else
    p_.reset();
  c_ = c;
}

// ---- methods ----

const MethodList& Component::methods() const {
  // Static, so the returned reference stays valid for classes that list no methods.
  static const MethodList none;
  return none;
}

const MethodEntry* findMethod(const MethodList& list, std::string_view name) {
  for (auto& m : list)
    if (name == m.name) return &m;
  return nullptr;
}

std::string MethodArg::show() const {
  switch (kind) {
    case Kind::None:
      return "";
    case Kind::Bool:
      return b ? "true" : "false";
    case Kind::Int:
      return std::to_string(i);
    case Kind::Float:
      // Six decimals: 0.5 shows as 0.500000.
      return std::to_string(f);
    case Kind::String:
      return "\"" + s + "\"";
  }
  return "";
}

// ---- components ----

Engine& Component::engine() const {
  // Needs an object that belongs to a scene; neither pointer is checked.
  return *object_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !removed_ && object_ && object_->live();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_ || !object_->live() || removed_) return;
  Engine& e = engine();
  // enabledCalled_ keeps onEnable and onDisable in pairs. It is set before the callbacks run, so a
  // setEnabled call made inside one sees the new state.
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    e.componentEnabled(this);
    onEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    e.componentDisabled(this);
    onDisable();
  }
}

GameObject* Component::instantiate(const ObjRef& original, Vec3 position, float rotation,
                                   GameObject* parent) const {
  // raw() rather than get(): an original waiting for removal can still be copied.
  GameObject* o = original.raw();
  if (!o) {
    Log::error(std::string(typeName()) + " on " + object_->path() +
               ": cannot spawn a copy of a template that is not set");
    return nullptr;
  }
  return engine().instantiate(*o, position, rotation, parent);
}

void Component::invoke(const std::string& method, float delaySeconds) {
  engine().invoke(this, method, delaySeconds);
}
void Component::startRoutine(Routine r) {
  engine().startRoutine(this, std::move(r));
}
void Component::stopAllRoutines() {
  engine().stopRoutines(this);
}

// ---- objects ----

const std::string* GameObject::shared(std::string s) {
  // Never taken down: an object a static holds may still be read at exit.
  static auto* const strings = new std::unordered_set<std::string>;
  static auto* const guard = new std::mutex;
  std::lock_guard<std::mutex> lock(*guard);
  // Set elements keep their address when the set rehashes, so the pointer stays good after the
  // lock is released. An equal string already present is returned instead of a second copy.
  return &*strings->insert(std::move(s)).first;
}

GameObject::GameObject() {
  // Looked up once, so later objects start with the empty name and tag without taking the lock.
  static const std::string* const none = shared({});
  name_ = tag_ = none;
}
GameObject::GameObject(std::string name) : GameObject() {
  if (!name.empty()) name_ = shared(std::move(name));
}
GameObject::~GameObject() = default;

bool GameObject::live() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->pendingRemoval_) return false;
  return engine_ != nullptr;
}

void GameObject::setActive(bool on) {
  if (active_ == on) return;
  // Must be read before active_ changes. Under an inactive parent both readings are false, and the
  // engine hears nothing.
  bool wasLive = live();
  active_ = on;
  if (!engine_) return;
  bool nowLive = live();
  if (!wasLive && nowLive)
    engine_->objectBecameLive(this);
  else if (wasLive && !nowLive)
    engine_->objectStoppedLive(this);
}

// Looks at direct children only; the first match not waiting for removal wins.
GameObject* GameObject::findChild(std::string_view name) const {
  for (auto& c : children_)
    if (*c->name_ == name && !c->pendingRemoval_) return c.get();
  return nullptr;
}

std::string GameObject::path() const {
  std::string p = *name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = *o->name_ + "/" + p;
  return p;
}

Affine2 GameObject::worldMatrix() const {
  Affine2 m = Affine2::trs(pos_.xy(), rot_, scale_.xy());
  // Each ancestor is multiplied on the left, so a point goes through the local transform first and
  // the root's last.
  for (const GameObject* o = parent_; o; o = o->parent_)
    m = Affine2::trs(o->pos_.xy(), o->rot_, o->scale_.xy()) * m;
  return m;
}

float GameObject::worldZ() const {
  float z = 0;
  for (const GameObject* o = this; o; o = o->parent_) z += o->pos_.z;
  return z;
}

Vec3 GameObject::position() const {
  Affine2 m = worldMatrix();
  return {m.tx, m.ty, worldZ()};
}

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    pos_ = world;
    return;
  }
  // x and y go back through the parent's full matrix, while depth is only a sum along the chain:
  // world z 5 under a parent at 3 gives local z 2.
  Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
  pos_ = {local.x, local.y, world.z - parent_->worldZ()};
}

float GameObject::rotation() const {
  float r = rot_;
  for (const GameObject* o = parent_; o; o = o->parent_) r += o->rot_;
  return r;
}

void GameObject::setRotation(float worldDegrees) {
  // World rotation is the plain sum of the chain, not wrapped to 360: a world angle of 90 under a
  // parent at 30 stores 60.
  float parentRot = parent_ ? parent_->rotation() : 0;
  rot_ = worldDegrees - parentRot;
}

Component* GameObject::getComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->removed_ && typeName == c->typeName()) return c.get();
  return nullptr;
}

Component* GameObject::addComponent(std::shared_ptr<Component> c) {
  // Set before the engine is told, so the component can already reach its object when it wakes.
  c->object_ = this;
  components_.push_back(c);
  Component* raw = c.get();
  // A component added to a live object wakes at once, like one that was there at the load.
  if (engine_ && live()) engine_->componentAdded(raw);
  return raw;
}

// The upward walk can stop at the first marked ancestor, because a marked object never has an
// unmarked parent.
void GameObject::attachChild(std::shared_ptr<GameObject> c, size_t index) {
  c->parent_ = this;
  // A child that has been live makes its new ancestors count as such: a removal looks for
  // woken components only below objects that have been live.
  if (c->everLive_)
    for (GameObject* a = this; a && !a->everLive_; a = a->parent_) a->everLive_ = true;
  // The default index, SIZE_MAX, lands here and appends.
  if (index >= children_.size())
    children_.push_back(std::move(c));
  else
    children_.insert(children_.begin() + static_cast<long>(index), std::move(c));
}

std::shared_ptr<GameObject> GameObject::detachChild(GameObject* c) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [c](const std::shared_ptr<GameObject>& p) { return p.get() == c; });
  if (it == children_.end()) return nullptr;
  // Takes a share before the erase, which could otherwise destroy the child while it is still
  // needed.
  auto keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
  return keep;
}

}  // namespace vx
