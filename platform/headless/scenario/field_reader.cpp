/*
 * Copies one named field out of a component into a tagged value, then answers questions about that
 * value. readField hands the component a visitor, the component passes its fields to it by name,
 * and the overload for the matching type fills the member of FieldValue that belongs to the kind.
 * From then on the kind alone says which member holds the data, so the methods test it before they
 * read anything. A new kind of field therefore needs a visit overload here as well as its cases in
 * the switches below.
 */
#include "platform/headless/scenario/field_reader.h"

#include <cstdio>

#include "engine/core/object.h"

namespace vx {

namespace {

// Captures the one field whose name matches.
class FieldCapture : public FieldVisitor {
 public:
  // Holds a view of the name and a reference to the result, so both must outlive the visitor;
  // readField keeps it for a single call.
  FieldCapture(std::string_view name, FieldValue& out) : name_(name), out_(out) {}
  bool found() const { return found_; }

  void visit(const char* n, bool& v) override {
    if (take(n, FieldValue::Kind::Bool)) out_.b = v;
  }
  void visit(const char* n, int& v) override {
    if (take(n, FieldValue::Kind::Int)) out_.i = v;
  }
  void visit(const char* n, float& v) override {
    if (take(n, FieldValue::Kind::Float)) out_.f = v;
  }
  void visit(const char* n, std::string& v) override {
    if (take(n, FieldValue::Kind::String)) out_.s = v;
  }
  void visit(const char* n, Vec2& v) override {
    // A 2D vector shares the member v with the 3D kind, with z set to 0; the kind tells show() to
    // print just x and y.
    if (take(n, FieldValue::Kind::Vec2)) out_.v = {v.x, v.y, 0};
  }
  void visit(const char* n, Vec3& v) override {
    if (take(n, FieldValue::Kind::Vec3)) out_.v = v;
  }
  void visit(const char* n, Color& v) override {
    if (take(n, FieldValue::Kind::Color)) out_.color = v;
  }
  void visit(const char* n, Picture& v) override {
    // Only the picture's name is kept, in the same member as plain strings, so the kind is what
    // tells a picture "apple" from the text "apple".
    if (take(n, FieldValue::Kind::Picture)) out_.s = v.name;
  }
  void visit(const char* n, SoundClip& v) override {
    if (take(n, FieldValue::Kind::Sound)) out_.s = v.name;
  }
  void visit(const char* n, ObjRef& v) override {
    // Stores a plain pointer, which keeps nothing alive: use the value before the game can remove
    // the object.
    if (take(n, FieldValue::Kind::Object)) out_.object = v.get();
  }
  void visit(const char* n, CompRefBase& v) override {
    if (take(n, FieldValue::Kind::Component)) out_.component = v.getBase();
  }
  void visit(const char* n, std::vector<int>& v) override {
    if (take(n, FieldValue::Kind::IntList)) out_.ints = v;
  }
  void visit(const char* n, std::vector<float>& v) override {
    if (take(n, FieldValue::Kind::FloatList)) out_.floats = v;
  }
  void visit(const char* n, std::vector<std::string>& v) override {
    if (take(n, FieldValue::Kind::StringList)) out_.strings = v;
  }
  void visit(const char* n, std::vector<Picture>& v) override {
    if (!take(n, FieldValue::Kind::PictureList)) return;
    // take() has just reset the result, so the appended names start from an empty list and keep
    // the field's order.
    for (auto& p : v) out_.strings.push_back(p.name);
  }
  void visit(const char* n, std::vector<ObjRef>& v) override {
    if (!take(n, FieldValue::Kind::ObjectList)) return;
    for (auto& r : v) out_.objects.push_back(r.get());
  }
  void visit(const char* n, CompRefListBase& v) override {
    if (!take(n, FieldValue::Kind::ComponentList)) return;
    for (size_t k = 0; k < v.size(); ++k) out_.components.push_back(v.at(k).getBase());
  }
  void visit(const char* n, std::vector<Binding>& v) override {
    // The one list that is not copied: the pointer leads into the component itself and is good
    // only while that vector exists.
    if (take(n, FieldValue::Kind::Bindings)) out_.bindings = &v;
  }

 private:
  // Claims the visited field if it is the wanted one. The first match wins, and later fields of
  // the same name are ignored. The result is wiped before the kind is set, so nothing of an
  // earlier read stays in a reused FieldValue; when no field matches, the caller's value is left
  // as it was.
  bool take(const char* n, FieldValue::Kind kind) {
    if (found_ || name_ != n) return false;
    found_ = true;
    out_ = FieldValue{};
    out_.kind = kind;
    return true;
  }
  std::string_view name_;
  FieldValue& out_;
  bool found_ = false;
};

std::string number(double v) {
  char buf[32];
  // %g gives up to six significant digits and drops trailing zeros: 0.5 prints as 0.5, 3.0 as 3,
  // and 1234567 as 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string objectName(const GameObject* o) {
  return o ? "object " + o->path() : "none";
}

}  // namespace

// The answer comes from the visitor, not from the kind in `out`, because a failed search does not
// touch `out` and it may still carry the kind of an earlier read.
bool readField(Component& c, std::string_view name, FieldValue& out) {
  FieldCapture capture(name, out);
  c.fields(capture);
  return capture.found();
}

// Bindings count as a list here, so size() and show() treat them as one, although element() hands
// none of them out.
bool FieldValue::isList() const {
  switch (kind) {
    case Kind::IntList:
    case Kind::FloatList:
    case Kind::StringList:
    case Kind::PictureList:
    case Kind::ObjectList:
    case Kind::ComponentList:
    case Kind::Bindings:
      return true;
    default:
      return false;
  }
}

// Zero stands both for an empty list and for a value that is no list; ask isList() to tell them
// apart.
size_t FieldValue::size() const {
  switch (kind) {
    case Kind::IntList:
      return ints.size();
    case Kind::FloatList:
      return floats.size();
    case Kind::StringList:
    // A picture list keeps its names in strings, so both kinds are measured there.
    case Kind::PictureList:
      return strings.size();
    case Kind::ObjectList:
      return objects.size();
    case Kind::ComponentList:
      return components.size();
    case Kind::Bindings:
      return bindings ? bindings->size() : 0;
    default:
      return 0;
  }
}

bool FieldValue::element(size_t index, FieldValue& out) const {
  // The bounds are checked before `out` is touched, so a refused call leaves it unchanged. In a
  // list of 3, indexes 0 to 2 pass and 3 is refused.
  if (!isList() || kind == Kind::Bindings || index >= size()) return false;
  // Clears `out` before the element is read from this value, so `out` must not be this same value:
  // its list would be gone by then.
  out = FieldValue{};
  switch (kind) {
    case Kind::IntList:
      out.kind = Kind::Int;
      out.i = ints[index];
      break;
    case Kind::FloatList:
      out.kind = Kind::Float;
      out.f = floats[index];
      break;
    case Kind::StringList:
      out.kind = Kind::String;
      out.s = strings[index];
      break;
    case Kind::PictureList:
      // The string is taken from the same member as in a string list, but the element becomes a
      // Picture, which lets a check on pictures accept it.
      out.kind = Kind::Picture;
      out.s = strings[index];
      break;
    case Kind::ObjectList:
      out.kind = Kind::Object;
      out.object = objects[index];
      break;
    case Kind::ComponentList:
      out.kind = Kind::Component;
      out.component = components[index];
      break;
    default:
      return false;
  }
  return true;
}

GameObject* FieldValue::referencedObject() const {
  if (kind == Kind::Object) return object;
  // A reference to nothing and a kind that is no reference both give nullptr, so the caller cannot
  // tell them apart by the result alone.
  if (kind == Kind::Component) return component ? component->object() : nullptr;
  return nullptr;
}

// Builds the text by kind for failure messages. Strings are quoted, so an empty one shows as ""
// and the text none cannot be mistaken for an empty reference.
std::string FieldValue::show() const {
  switch (kind) {
    case Kind::Missing:
      return "(no such field)";
    case Kind::Bool:
      return b ? "true" : "false";
    case Kind::Int:
      return std::to_string(i);
    case Kind::Float:
      return number(f);
    case Kind::String:
      return "\"" + s + "\"";
    case Kind::Vec2:
      return number(v.x) + "," + number(v.y);
    case Kind::Vec3:
      return number(v.x) + "," + number(v.y) + "," + number(v.z);
    case Kind::Color:
      return "colour " + number(color.r) + "," + number(color.g) + "," + number(color.b) + "," +
             number(color.a);
    case Kind::Picture:
      return s.empty() ? "no picture" : "picture " + s;
    case Kind::Sound:
      return s.empty() ? "no sound" : "sound " + s;
    case Kind::Object:
      return objectName(object);
    case Kind::Component:
      // A component is shown by the path of the object that carries it; its class does not appear.
      return objectName(component ? component->object() : nullptr);
    default:
      // What is left are the list kinds, shown by length only: three pictures give "a list of 3".
      return std::string("a list of ") + std::to_string(size());
  }
}

// The switch has no default, so a compiler that checks enum switches can point out a new kind
// without a name. The "?" is for a value outside the enum.
const char* FieldValue::kindName(Kind k) {
  switch (k) {
    case Kind::Missing:
      return "missing";
    case Kind::Bool:
      return "bool";
    case Kind::Int:
      return "integer";
    case Kind::Float:
      return "number";
    case Kind::String:
      return "string";
    case Kind::Vec2:
      return "2D vector";
    case Kind::Vec3:
      return "3D vector";
    case Kind::Color:
      return "colour";
    case Kind::Picture:
      return "picture";
    case Kind::Sound:
      return "sound";
    case Kind::Object:
      return "object reference";
    case Kind::Component:
      return "component reference";
    case Kind::IntList:
      return "list of integers";
    case Kind::FloatList:
      return "list of numbers";
    case Kind::StringList:
      return "list of strings";
    case Kind::PictureList:
      return "list of pictures";
    case Kind::ObjectList:
      return "list of object references";
    case Kind::ComponentList:
      return "list of component references";
    case Kind::Bindings:
      return "list of interface bindings";
  }
  return "?";
}

std::string FieldValue::aKind(Kind k) {
  std::string name = kindName(k);
  // Looks at the first letter only, which is enough for the names above: "integer" takes "an",
  // while "2D vector" and "list of pictures" take "a".
  bool vowel = std::string("aeiou").find(name[0]) != std::string::npos;
  return (vowel ? "an " : "a ") + name;
}

}  // namespace vx
