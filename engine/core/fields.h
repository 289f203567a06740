// Editor-set fields. Each component class lists its fields once, in one function:
//
//   void fields(FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); f("speed", speed); }
//
// and gets content loading, validation, copying of references and reading by name (the
// scenario runner) from that one list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/methods.h"
#include "engine/core/refs.h"
#include "engine/math/vec.h"

namespace vx {

// A call set in the scene on an interface event: target object, method name, constant argument.
// The component is found on the target by the method name.
struct Binding {
  ObjRef target;
  std::string method;
  MethodArg arg;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void visit(const char* name, bool& v) = 0;
  virtual void visit(const char* name, int& v) = 0;
  virtual void visit(const char* name, float& v) = 0;
  virtual void visit(const char* name, std::string& v) = 0;
  virtual void visit(const char* name, Vec2& v) = 0;
  virtual void visit(const char* name, Vec3& v) = 0;
  virtual void visit(const char* name, Color& v) = 0;
  virtual void visit(const char* name, Picture& v) = 0;
  virtual void visit(const char* name, SoundClip& v) = 0;
  virtual void visit(const char* name, ObjRef& v) = 0;
  virtual void visit(const char* name, CompRefBase& v) = 0;
  virtual void visit(const char* name, std::vector<int>& v) = 0;
  virtual void visit(const char* name, std::vector<float>& v) = 0;
  virtual void visit(const char* name, std::vector<std::string>& v) = 0;
  virtual void visit(const char* name, std::vector<Picture>& v) = 0;
  virtual void visit(const char* name, std::vector<ObjRef>& v) = 0;
  virtual void visit(const char* name, CompRefListBase& v) = 0;
  virtual void visit(const char* name, std::vector<Binding>& v) = 0;

  template <class T>
  void operator()(const char* name, T& v) {
    visit(name, v);
  }
};

// A visitor that ignores every kind it does not override.
class PartialFieldVisitor : public FieldVisitor {
 public:
  void visit(const char*, bool&) override {}
  void visit(const char*, int&) override {}
  void visit(const char*, float&) override {}
  void visit(const char*, std::string&) override {}
  void visit(const char*, Vec2&) override {}
  void visit(const char*, Vec3&) override {}
  void visit(const char*, Color&) override {}
  void visit(const char*, Picture&) override {}
  void visit(const char*, SoundClip&) override {}
  void visit(const char*, ObjRef&) override {}
  void visit(const char*, CompRefBase&) override {}
  void visit(const char*, std::vector<int>&) override {}
  void visit(const char*, std::vector<float>&) override {}
  void visit(const char*, std::vector<std::string>&) override {}
  void visit(const char*, std::vector<Picture>&) override {}
  void visit(const char*, std::vector<ObjRef>&) override {}
  void visit(const char*, CompRefListBase&) override {}
  void visit(const char*, std::vector<Binding>&) override {}
};

}  // namespace vx
