// Run-time state that a copy of a component does not carry. Components are copied when a scene
// loads and when a template or a live object is spawned; the copy is a fresh component, so its
// pressed look, focus, click handlers added by code, physics body or collider entry start empty.
#pragma once

namespace vx {

template <class T>
struct Transient {
  T value{};
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace vx
