// Scene objects. An object has a name, a tag, an active flag, a transform (local position,
// rotation about the depth axis in degrees, scale; world values through the parent chain),
// children and components. It is live when it and all its ancestors are active and it belongs to
// the running scene (not a template, not waiting for removal); only live objects get frames,
// input, physics and messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace vx {

class Engine;
class GameObject;

// An object's lists of children and components. Their storage comes from the scene pool, like
// the objects and components themselves: a scene load frees them and takes them again list for
// list, close together, instead of from wherever the general allocator has room.
using ObjectChildren =
    std::vector<std::shared_ptr<GameObject>, PoolAllocator<std::shared_ptr<GameObject>>>;
using ObjectComponents =
    std::vector<std::shared_ptr<Component>, PoolAllocator<std::shared_ptr<Component>>>;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject();
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return *name_; }
  void setName(std::string n) { name_ = shared(std::move(n)); }
  const std::string& tag() const { return *tag_; }
  void setTag(std::string t) { tag_ = shared(std::move(t)); }
  // Layer 2 is "ignore ray": the touch dispatcher's ray passes through such objects.
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }
  static constexpr int kIgnoreRaycastLayer = 2;

  bool activeSelf() const { return active_; }
  void setActive(bool on);
  bool live() const;
  bool pendingRemoval() const { return pendingRemoval_; }
  // Part of the running scene (not a template or a detached copy).
  bool inScene() const { return engine_ != nullptr; }

  GameObject* parent() const { return parent_; }
  const ObjectChildren& children() const { return children_; }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  GameObject* findChild(std::string_view name) const;
  // Object path from its root, names joined by '/'.
  std::string path() const;

  // Local transform.
  Vec3 localPosition() const { return pos_; }
  void setLocalPosition(Vec3 p) { pos_ = p; }
  float localRotation() const { return rot_; }
  void setLocalRotation(float degrees) { rot_ = degrees; }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }
  // World transform.
  Affine2 worldMatrix() const;
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  float worldZ() const;

  const ObjectComponents& components() const { return components_; }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const;
  Component* getComponent(std::string_view typeName) const;
  Component* addComponent(std::shared_ptr<Component> c);
  template <class T>
  T* addComponent() {
    return static_cast<T*>(addComponent(makePooled<T>()));
  }

  Engine* engine() const { return engine_; }

 private:
  friend class Engine;
  friend struct CopyAccess;
  friend class Component;
  friend class SceneBuilder;
  void attachChild(std::shared_ptr<GameObject> c, size_t index = SIZE_MAX);
  std::shared_ptr<GameObject> detachChild(GameObject* c);
  // The one copy of a name or tag that every object with it points at (they repeat from level
  // to level and from copy to copy of a scene): a copy of an object takes a pointer instead of
  // copying strings, and the objects stay small. Kept for the whole process (names and tags
  // come from the content, not from play).
  static const std::string* shared(std::string s);

  // Laid out without gaps, and what the scene passes (removal, leaving the scene, the copy's
  // walk) read on every object side by side: a large scene's rebuild is bound by the memory it
  // touches.
  Engine* engine_ = nullptr;
  GameObject* parent_ = nullptr;
  ObjectChildren children_;
  ObjectComponents components_;
  bool active_ = true;
  bool pendingRemoval_ = false;
  bool definesScene_ = false;  // an object of a loaded scene definition (not a template)
  // It has been live (its components may have woken). Never set while its parent has not been.
  bool everLive_ = false;
  int layer_ = 0;
  Vec3 pos_{};
  float rot_ = 0;
  Vec3 scale_{1, 1, 1};
  // The copy this object was last copied by (a number no other copy has had) and the place of
  // its own copy in that copy's list: a mark of an earlier copy reads as none without being
  // cleared, so a copy writes each original once.
  std::uint32_t copyIndex_ = 0;
  std::uint64_t copyRound_ = 0;
  const std::string* name_;
  const std::string* tag_;
  // For a scene definition's object: its copy in the running scene of the current load.
  std::weak_ptr<GameObject> liveCopy_;
};

template <class T>
T* Component::getComponent() const {
  return object_ ? object_->getComponent<T>() : nullptr;
}

template <class T>
T* GameObject::getComponentInChildren() const {
  if (auto* t = getComponent<T>()) return t;
  for (auto& c : children_)
    if (auto* t = c->getComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace vx
