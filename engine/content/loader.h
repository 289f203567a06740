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
//
// Files that may come later: the index names them by pattern, each with the object it holds
// (the star stands for the same text in both):
//   {"name": "Game", "files": ["scene/main.json", "levels/*.json"],
//    "later": {"levels/*.json": "Levels/*"}}
// "levels/12.json" then holds "Levels/12". beginScene builds the other files and leaves these
// out; each is built when an object in it is asked for (bringIn), or in turn (buildNext). A
// reference into a file not yet in waits for it, and so does the check of the component that
// holds the reference; once every file is in, what still does not resolve is reported as it
// would have been with all files built at once.
#pragma once

#include <functional>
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

class ContentLoader;

// A scene being built, its later files still to come. The definition grows as they come in:
// each later file is built whole (its objects, then the references to and from them, then the
// checks that waited for them) before the call returns.
class SceneBuild {
 public:
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  const std::shared_ptr<SceneDef>& def() const;
  // Later files not yet built.
  size_t left() const;
  // The later file that holds the object at `path` (or an object above it), and whatever later
  // files its references need, built now if they are not in yet. False when they had errors
  // (added to issues); true when there was nothing to build.
  bool bringIn(const std::string& path, ContentIssues& issues);
  // The next later file, in the index's order. False on errors or when none is left.
  bool buildNext(ContentIssues& issues);
  // Every later file left; then what waited for them is settled. False on errors.
  bool finish(ContentIssues& issues);
  // Called with every object a later file hangs into the definition, once it is built.
  std::function<void(GameObject&)> added;

 private:
  friend class ContentLoader;
  struct State;
  explicit SceneBuild(std::unique_ptr<State> s);
  bool build(size_t file, ContentIssues& issues);
  std::unique_ptr<State> s_;
};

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
  // The same but for the files the index says may come later (see SceneBuild). Null when the
  // index cannot be read.
  std::unique_ptr<SceneBuild> beginScene(const std::string& indexPath, ContentIssues& issues);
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
