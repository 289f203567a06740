// Content loading: the scene as data files, checked in full and built once into a SceneDef.
//
// A scene index names its files in order (a "*" in a file name takes every match, in natural
// order: 2 before 10):
//   {"name": "Game", "files": ["scene/main.json", "levels/*.json"]}
// A file holds root objects and templates, and may hang its objects under an object that an
// earlier file made:
//   {"parent": "Levels", "objects": [ OBJECT... ], "templates": {"Success": OBJECT}}
// An object:
//   {"name": "Apple", "tag": "Fruit", "layer": 0, "active": true, "position": [x, y] or [x, y, z],
//    "rotation": degrees, "scale": [sx, sy] or [sx, sy, sz],
//    "components": [{"type": "SpriteRenderer", "enabled": true, "picture": "apple", ...}],
//    "children": [ OBJECT... ]}
// Field values: bool, number, string, [x, y(, z)], colours as [r, g, b(, a)] (0..1) or
// "#rrggbb(aa)", pictures and sounds by name, references as object paths ("Canvas/Map/0";
// "@Success" and
// "@Success/Sound" name a template and its parts; a component reference names the object that
// carries it), interface bindings as {"target": PATH, "method": "Name", "arg": value}.
// Every problem is reported as file, object path and field; nothing is guessed.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/issues.h"
#include "engine/content/json_doc.h"
#include "engine/core/engine.h"

namespace vx {

class ContentLoader {
 public:
  // Limits that keep a broken or hostile file from exhausting the stack: a file nested deeper
  // than kMaxNesting lists and objects is refused, and so is an object kMaxObjectDepth levels of
  // children down. Real scenes nest a dozen levels.
  static constexpr size_t kMaxNesting = 256;
  static constexpr int kMaxObjectDepth = 100;

  // Known picture and sound names; a name outside them is an error. Unset: not checked.
  void setPictures(std::set<std::string> names) {
    pictures_ = std::move(names);
    checkPictures_ = true;
  }
  void setSounds(std::set<std::string> names) {
    sounds_ = std::move(names);
    checkSounds_ = true;
  }

  // Reads the index file and every file it names (paths relative to the index's folder).
  std::shared_ptr<SceneDef> loadScene(const std::string& indexPath, ContentIssues& issues);
  // Builds a scene from files already parsed: (file name, contents) in order.
  std::shared_ptr<SceneDef> buildScene(
      const std::string& name, const std::vector<std::pair<std::string, nlohmann::json>>& files,
      ContentIssues& issues);
  // The same from files read by readJsonDoc.
  std::shared_ptr<SceneDef> buildFromDocs(const std::string& name,
                                          const std::vector<std::pair<std::string, JsonDoc>>& files,
                                          ContentIssues& issues);

  // A manifest file: a JSON object whose keys are the names. Absent or broken: an issue.
  static bool readNames(const std::string& path, std::set<std::string>& out, ContentIssues& issues);
  static bool readJsonFile(const std::string& path, nlohmann::json& out, ContentIssues& issues);
  // The same into the flat document the loader builds from (far quicker to read); the same
  // issues for the same file.
  static bool readJsonDoc(const std::string& path, JsonDoc& out, ContentIssues& issues);
  // The registered component classes that no object or template of the scene carries, in
  // alphabetical order.
  static std::vector<std::string> unusedClasses(const SceneDef& def);
  // The files a pattern names ("levels/*.json"), in natural order.
  static std::vector<std::string> expand(const std::string& dir, const std::string& pattern);

 private:
  std::set<std::string> pictures_, sounds_;
  bool checkPictures_ = false, checkSounds_ = false;
};

}  // namespace vx
