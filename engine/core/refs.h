// References between scene objects and components that notice removal: a reference to an
// object or component that was removed, or is waiting for removal at the end of the frame,
// reads as gone (nullptr), never as a dangling pointer.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vx {

class GameObject;
class Component;

class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  ObjRef(GameObject* o);
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return get() == o.get(); }
  // The object even while it waits for removal (engine use: remapping copies).
  GameObject* raw() const { return p_.expired() ? nullptr : o_; }
  void reset() {
    p_.reset();
    o_ = nullptr;
  }

 private:
  // The object itself beside the weak pointer that notices its end: reading a reference looks at
  // the shared count instead of locking and releasing it (two atomic operations on the target's
  // count at every read, in every frame and for every reference a scene load copies).
  GameObject* o_ = nullptr;
  std::weak_ptr<GameObject> p_;
};

// A reference to a component; the class is checked when content sets it.
class CompRefBase {
 public:
  virtual ~CompRefBase() = default;
  Component* getBase() const;
  Component* rawBase() const { return p_.expired() ? nullptr : c_; }
  void setBase(Component* c);
  virtual bool accepts(const Component& c) const = 0;
  virtual const char* expected() const = 0;
  explicit operator bool() const { return getBase() != nullptr; }

 private:
  Component* c_ = nullptr;  // read only while p_ says it lives (see ObjRef)
  std::weak_ptr<Component> p_;
};

template <class T>
class CompRef : public CompRefBase {
 public:
  CompRef() = default;
  CompRef(T* c) { setBase(c); }
  T* get() const { return static_cast<T*>(getBase()); }
  T* operator->() const { return get(); }
  bool accepts(const Component& c) const override { return dynamic_cast<const T*>(&c) != nullptr; }
  const char* expected() const override { return T::kTypeName; }
};

// A list of component references of one class, visited as a whole by content loading.
class CompRefListBase {
 public:
  virtual ~CompRefListBase() = default;
  virtual size_t size() const = 0;
  virtual void resize(size_t n) = 0;
  virtual CompRefBase& at(size_t i) = 0;
};

template <class T>
class CompRefList : public CompRefListBase {
 public:
  std::vector<CompRef<T>> items;
  size_t size() const override { return items.size(); }
  void resize(size_t n) override { items.resize(n); }
  CompRefBase& at(size_t i) override { return items[i]; }
  T* operator[](size_t i) const { return i < items.size() ? items[i].get() : nullptr; }
};

// Pictures and sounds are named; the names are checked against the content's manifests.
struct Picture {
  std::string name;  // empty: none
  bool operator==(const Picture&) const = default;
};
struct SoundClip {
  std::string name;
  bool operator==(const SoundClip&) const = default;
};

}  // namespace vx
