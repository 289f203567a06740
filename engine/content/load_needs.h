// What a load of a scene uses of content that may still be out (a SceneBuild's later files):
// the game names the object paths, the host brings them in before the load copies the scene.
#pragma once

#include <string>
#include <vector>

namespace vx {

class Engine;

class LoadNeeds {
 public:
  using Fn = void (*)(const Engine& engine, std::vector<std::string>& paths);
  // At static initialisation, by the game; true, for a static's initialiser.
  static bool add(const char* scene, Fn fn);
  // The paths the functions added for the scene name for its next load.
  static std::vector<std::string> of(const std::string& scene, const Engine& engine);
};

}  // namespace vx
