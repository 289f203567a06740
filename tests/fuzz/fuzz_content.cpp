// The content loader on arbitrary scene files: every problem is an issue naming the file, never a
// crash, a hang or a throw.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/loader.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path file = [] {
    vx::Log::setEcho(false);
    return fs::temp_directory_path() / ("vx-fuzz-content-" + std::to_string(::getpid()) + ".json");
  }();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  vx::ContentIssues issues;
  nlohmann::json j;
  if (!vx::ContentLoader::readJsonFile(file.string(), j, issues)) {
    if (!issues.hasErrors() || issues.all()[0].file != file.string()) std::abort();
    return 0;
  }
  vx::ContentLoader loader;
  loader.setPictures({"apple", "pear"});
  loader.setSounds({"tap"});
  loader.buildScene("Game", {{file.string(), std::move(j)}}, issues);
  for (const vx::ContentIssue& i : issues.all())
    if (i.file != file.string()) std::abort();
  return 0;
}
