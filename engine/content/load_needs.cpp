/*
 * Gathers the paths a scene load needs by running the functions registered under that scene's
 * name, in the order they were added.
 */
#include "engine/content/load_needs.h"

#include <utility>

namespace vx {

namespace {
std::vector<std::pair<std::string, LoadNeeds::Fn>>& table() {
  // Built on first use, so a static initialiser in another file finds it ready.
  static std::vector<std::pair<std::string, LoadNeeds::Fn>> t;
  return t;
}
}  // namespace

bool LoadNeeds::add(const char* scene, Fn fn) {
  table().emplace_back(scene, fn);
  return true;
}

std::vector<std::string> LoadNeeds::of(const std::string& scene, const Engine& engine) {
  std::vector<std::string> paths;
  for (auto& [name, fn] : table())
    if (name == scene) fn(engine, paths);
  return paths;
}

}  // namespace vx
