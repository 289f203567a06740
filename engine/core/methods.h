// Methods callable by name: delayed calls ("Z" after 0.5 s), messages ("OnTouchDown") and the
// interface's button bindings with a constant argument (ActiveAndDisablePanelHelp(true)).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Component;

// One argument of any supported kind: kind says which value field counts, and the others keep
// their defaults.
struct MethodArg {
  enum class Kind { None, Bool, Int, Float, String };
  Kind kind = Kind::None;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;
  static MethodArg none() { return {}; }
  static MethodArg ofBool(bool v) {
    MethodArg a;
    a.kind = Kind::Bool;
    a.b = v;
    return a;
  }
  static MethodArg ofInt(int v) {
    MethodArg a;
    a.kind = Kind::Int;
    a.i = v;
    return a;
  }
  static MethodArg ofFloat(float v) {
    MethodArg a;
    a.kind = Kind::Float;
    a.f = v;
    return a;
  }
  static MethodArg ofString(std::string v) {
    MethodArg a;
    a.kind = Kind::String;
    a.s = std::move(v);
    return a;
  }
  std::string show() const;
};

// arg is the kind of argument that call reads. call does not compare it with the argument's own
// kind: a Bool method given ofInt(1) reads b and gets false. name is a bare pointer, so its text
// must outlive the entry, as a string literal does.
struct MethodEntry {
  const char* name;
  MethodArg::Kind arg;
  std::function<void(Component&, const MethodArg&)> call;
};

using MethodList = std::vector<MethodEntry>;

// The overload is picked by fn's parameter type, which also fixes the entry's kind. The cast to C
// is unchecked, so the entry may only be called on a component that really is a C.
template <class C>
MethodEntry method(const char* name, void (C::*fn)()) {
  return {name, MethodArg::Kind::None,
          [fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); }};
}
template <class C>
MethodEntry method(const char* name, void (C::*fn)(bool)) {
  return {name, MethodArg::Kind::Bool,
          [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.b); }};
}
template <class C>
MethodEntry method(const char* name, void (C::*fn)(int)) {
  return {name, MethodArg::Kind::Int,
          [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.i); }};
}
template <class C>
MethodEntry method(const char* name, void (C::*fn)(float)) {
  return {name, MethodArg::Kind::Float,
          [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.f); }};
}
template <class C>
MethodEntry method(const char* name, void (C::*fn)(const std::string&)) {
  return {name, MethodArg::Kind::String,
          [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.s); }};
}

// The result points into list and holds only while the list is unchanged; nullptr when no name
// matches.
const MethodEntry* findMethod(const MethodList& list, std::string_view name);

}  // namespace vx
