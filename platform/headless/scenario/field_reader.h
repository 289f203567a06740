// Reading a component's editor-set fields by name, through its field list: the scenario runner
// follows "GameManager._panelAfterLevel" and "GameManager.KvadratLVL[5]" this way and reads the
// picture a field holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace vx {

struct FieldValue {
  enum class Kind {
    Missing,
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Picture,
    Sound,
    Object,
    Component,
    IntList,
    FloatList,
    StringList,
    PictureList,
    ObjectList,
    ComponentList,
    Bindings,
  };
  Kind kind = Kind::Missing;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;  // a string, or the name of a picture or a sound
  Vec3 v{};
  Color color{};
  // References read as the scripts see them: a removed object is nullptr.
  GameObject* object = nullptr;
  vx::Component* component = nullptr;
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<std::string> strings;  // a string list, or a picture list's names
  std::vector<GameObject*> objects;
  std::vector<vx::Component*> components;
  const std::vector<Binding>* bindings = nullptr;

  bool isList() const;
  size_t size() const;
  // Element i of a list field as a value of its own; false when out of range or not a list.
  bool element(size_t index, FieldValue& out) const;
  // An object reference's object, or the object that carries a referenced component.
  GameObject* referencedObject() const;
  // "3", "0.5", "true", "\"text\"", "picture apple", "object Canvas/Panel", "none", ...
  std::string show() const;
  static const char* kindName(Kind k);
  // The kind with its article: "an integer", "a list of pictures".
  static std::string aKind(Kind k);
};

// The field of that name on the component; false when its class has no such field.
bool readField(Component& c, std::string_view name, FieldValue& out);

}  // namespace vx
