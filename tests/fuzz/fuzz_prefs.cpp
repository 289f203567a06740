// The store's loader on arbitrary file contents: it loads or sets the file aside, never crashes,
// and whatever it loads is saved and read back unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = [] {
    vx::Log::setEcho(false);
    fs::path d = fs::temp_directory_path() / ("vx-fuzz-prefs-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  const fs::path file = dir / "prefs.json";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  vx::Log::clear();

  // Syncing to the disk is not what is tested here, and it would take most of each run.
  vx::PrefsFileOps ops = vx::PrefsFileOps::system();
  ops.fsync = [](int) { return 0; };
  vx::Prefs prefs(file.string());
  prefs.setFileOps(ops);
  prefs.load();
  // A store that loaded is written back whole and reads the same.
  prefs.setInt("fuzz", 1);
  if (!prefs.flush()) std::abort();
  vx::Prefs again(file.string());
  again.setFileOps(ops);
  again.load();
  if (again.getInt("fuzz") != 1) std::abort();
  if (prefs.hasKey("Level") != again.hasKey("Level") ||
      prefs.getInt("Level", -1) != again.getInt("Level", -1) ||
      prefs.getString("TimerBB", "-") != again.getString("TimerBB", "-"))
    std::abort();
  return 0;
}
