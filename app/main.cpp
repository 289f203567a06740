// vexlorn: the game.
//
//   vexlorn                                    the game in a window
//   vexlorn --headless --scenario FILE... [--prefs PATH] [--content DIR] [--art DIR]
//           [--screenshots DIR]                play scenario files, print "N passed, N failed"
//   vexlorn --check [--content DIR]            load and check the content, print every issue
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/window.h"
#include "engine/core/log.h"
#include "platform/headless/scenario/scenario.h"
#include "platform/host/game_host.h"
#include "platform/render/asset_paths.h"

namespace {

struct Options {
  bool headless = false;
  bool check = false;
  std::vector<std::string> scenarios;
  std::string prefs;
  std::string content;
  std::string art;  // the Twemoji pictures, for screenshots
  // Where relative screenshot files go; by default the screenshots folder of the build folder
  // the program was built in (the working folder for a program outside a build).
  std::string screenshots;
};

constexpr const char* kUsage =
    "usage: vexlorn [--prefs PATH] [--content DIR]\n"
    "       vexlorn --headless --scenario FILE [FILE ...] [--prefs PATH] [--content DIR]\n"
    "               [--art DIR] [--screenshots DIR]\n"
    "       vexlorn --check [--content DIR]\n";

// A run without a window: --headless or --check anywhere on the line. Any other line, options
// and all, belongs to the window backend.
bool windowless(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless" || a == "--check") return true;
  }
  return false;
}

// False (with a message) on anything it does not know.
bool parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--check") {
      o.check = true;
    } else if (a == "--prefs") {
      if (!value(o.prefs)) return false;
    } else if (a == "--content") {
      if (!value(o.content)) return false;
    } else if (a == "--art") {
      if (!value(o.art)) return false;
    } else if (a == "--screenshots") {
      if (!value(o.screenshots)) return false;
    } else if (a == "--scenario") {
      while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0)
        o.scenarios.push_back(argv[++i]);
      if (o.scenarios.empty()) {
        error = "--scenario needs at least one file";
        return false;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (o.check && o.headless) {
    error = "--check and --headless are separate runs";
    return false;
  }
  if (o.headless && o.scenarios.empty()) {
    error = "--headless plays scenarios: give --scenario FILE";
    return false;
  }
  if (o.check && !o.scenarios.empty()) {
    error = "--scenario runs on the headless backend, not with --check";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!windowless(argc, argv)) return runWindow(argc, argv);
  Options o;
  std::string error;
  if (!parse(argc, argv, o, error)) {
    std::fprintf(stderr, "vexlorn: %s\n%s", error.c_str(), kUsage);
    return 2;
  }

  std::string content = vx::findContentDir(o.content, argv[0]);
  if (content.empty()) {
    std::fprintf(stderr, "vexlorn: no content folder found; give --content DIR\n");
    return 2;
  }
  // Screenshots draw with this content's pictures.
  vx::AssetPaths paths;
  paths.content = content;
  paths.twemoji = o.art;
  vx::setAssetPaths(vx::findAssetPaths(paths, argv[0]));
  if (o.check) return vx::checkContent(content, std::cout);
  if (std::string art = vx::missingArtWarning(vx::assetPaths()); !art.empty())
    vx::Log::warning(art);
  std::string shots = o.screenshots;
  if (shots.empty())
    if (std::string build = vx::programBuildDir(argv[0]); !build.empty())
      shots = build + "/screenshots";
  return vx::runScenarioFiles(o.scenarios, content, o.prefs, std::cout, shots);
}
