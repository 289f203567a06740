// An area that things must not be brought into: a collider whose tag is one of the class's
// forbidden tags entering it spawns a failure marker at the finger, every time; the level goes
// on. The names the levels use (`MoveMolot`, `NoFirePlis`) are thin classes of it that choose
// the tags.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/component.h"

class ForbiddenEntry : public vx::Component {
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

 protected:
  explicit ForbiddenEntry(std::initializer_list<const char*> tags)
      : tags_(tags.begin(), tags.end()) {}

 private:
  std::vector<std::string> tags_;
};
