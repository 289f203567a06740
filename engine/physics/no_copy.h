// A member that a copied component does not take over: a copy is a fresh component that has not
// been handed to the physics world yet.
#pragma once

namespace vx {

template <class T>
struct NoCopy {
  T value{};
  NoCopy() = default;
  NoCopy(const NoCopy&) {}
  NoCopy& operator=(const NoCopy&) { return *this; }
};

}  // namespace vx
