// Finding interface components of one exact class by their name. The interface classes are
// final, so the name decides; this runs on walks up the tree for every element every frame,
// where it is much cheaper than a dynamic cast.
#pragma once

#include <cstring>

#include "engine/core/object.h"

namespace vx {

template <class T>
bool isExactly(const Component& c) {
  // The linker usually merges the copies of a class's name into one; where it did not, most
  // other names differ in their first letter.
  const char* n = c.typeName();
  return n == T::kTypeName || (n[0] == T::kTypeName[0] && std::strcmp(n, T::kTypeName) == 0);
}

// The first component of class T on the object that is not removed.
template <class T>
T* exactComponent(const GameObject& o) {
  for (auto& c : o.components())
    if (isExactly<T>(*c) && !c->removed()) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace vx
