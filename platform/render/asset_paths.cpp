/*
 * Finds the game's files on disk and keeps the result for the whole process. The search fills only
 * the fields the caller left empty, and its order matters: the content folder comes first because
 * the pictures and fonts are then looked for relative to it. Folder searches climb from the
 * working folder, the program's folder or both. The stored result is either set explicitly or
 * searched for on first use, and both ways share one optional.
 */
#include "platform/render/asset_paths.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace vx {

namespace fs = std::filesystem;

namespace {

bool isDir(const fs::path& p) {
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// `rel` under the first of these folders and their parents (up to `levels` up) that has it.
std::string searchUp(const std::vector<fs::path>& starts, const fs::path& rel, int levels) {
  for (const fs::path& start : starts) {
    // The program's folder is empty when its path could not be found.
    if (start.empty()) continue;
    fs::path dir = start;
    // The start itself is tried too, so 2 levels from build/x/app test build/x/app, build/x and
    // build.
    for (int i = 0; i <= levels && !dir.empty(); ++i) {
      if (isDir(dir / rel)) return (dir / rel).lexically_normal().string();
      // The root is its own parent, so climbing would otherwise repeat it.
      if (dir == dir.parent_path()) break;
      dir = dir.parent_path();
    }
  }
  return "";
}

fs::path absoluteOf(const std::string& p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return ec ? fs::path(p) : a;
}

std::optional<AssetPaths>& current() {
  static std::optional<AssetPaths> paths;
  return paths;
}

}  // namespace

std::string programPath(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return exe.string();
  if (argv0 && *argv0) {
    // A relative argv0 is resolved against the working folder and must exist, otherwise the path
    // stays empty.
    fs::path p = fs::canonical(argv0, ec);
    if (!ec) return p.string();
  }
  return "";
}

std::string programBuildDir(const char* argv0) {
  fs::path dir = fs::path(programPath(argv0)).parent_path();
  for (int i = 0; i <= 2 && !dir.empty(); ++i, dir = dir.parent_path()) {
    std::error_code ec;
    if (fs::exists(dir / "CMakeCache.txt", ec)) return dir.string();
    if (dir == dir.parent_path()) break;
  }
  return "";
}

AssetPaths findAssetPaths(AssetPaths given, const char* argv0) {
  fs::path exeDir = fs::path(programPath(argv0)).parent_path();
  if (given.content.empty()) {
    std::vector<fs::path> starts{absoluteOf("."), exeDir};
    fs::path found = searchUp(starts, "content", 4);
    std::error_code ec;
    // A folder merely named "content" is not accepted: without the scene file the field stays
    // empty.
    if (!found.empty() && fs::exists(found / "Game.scene.json", ec)) given.content = found.string();
  }
  if (given.twemoji.empty()) {
    std::vector<fs::path> starts;
    // The parent is taken because node_modules sits beside the content folder, not in it.
    if (!given.content.empty()) starts.push_back(absoluteOf(given.content).parent_path());
    starts.push_back(absoluteOf("."));
    starts.push_back(exeDir);
    given.twemoji = searchUp(starts, fs::path("node_modules") / "@twemoji" / "svg", 4);
  }
  if (given.sounds.empty()) {
    // build/<preset>/app/vexlorn finds build/<preset>/assets/sounds.
    given.sounds = searchUp({exeDir}, fs::path("assets") / "sounds", 2);
  }
  if (given.fonts.empty()) {
    const fs::path roots[] = {"/usr/share/fonts/truetype", "/usr/local/share/fonts"};
    const char* files[] = {"comfortaa/Comfortaa-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf",
                           "dejavu/DejaVuSans.ttf"};
    if (!given.content.empty()) {
      std::error_code ec;
      // The error code turns a missing fonts folder into an empty loop. These fonts go in ahead of
      // the system's, so they are preferred.
      for (auto& e : fs::directory_iterator(fs::path(given.content) / "fonts", ec))
        if (e.path().extension() == ".ttf") given.fonts.push_back(e.path().string());
    }
    for (const char* f : files)
      for (const fs::path& r : roots) {
        std::error_code ec;
        if (fs::exists(r / f, ec)) {
          given.fonts.push_back((r / f).string());
          // Stops at the first root that has the file, so one font is not listed twice.
          break;
        }
      }
  }
  return given;
}

std::string missingArtWarning(const AssetPaths& found) {
  if (!found.twemoji.empty()) return "";
  fs::path base = found.content.empty() ? absoluteOf(".") : absoluteOf(found.content).parent_path();
  fs::path looked = (base / "node_modules" / "@twemoji" / "svg").lexically_normal();
  return "the game's pictures are not installed: no " + looked.string() +
         " (nor above the working folder or the program); they draw as placeholder squares. "
         "Install them with scripts/setup.sh, or give --art DIR";
}

void setAssetPaths(const AssetPaths& paths) {
  current() = paths;
}

const AssetPaths& assetPaths() {
  // With no argv0, the program's folder can come only from /proc/self/exe.
  if (!current()) current() = findAssetPaths({}, nullptr);
  return *current();
}

}  // namespace vx
