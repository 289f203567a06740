/*
 * Turns sound names into WAV files and their lengths. The constructor reads sounds.json and keeps
 * just the names whose file exists, so a missing file and an unknown name look the same to
 * callers: an empty path and a length of 0. Lengths are worked out at the first request by walking
 * the chunks of the WAV file, then kept in seconds_.
 */
#include "platform/audio/sound_catalog.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/content/whole_file.h"
#include "engine/core/log.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// WAV numbers are little-endian; putting them together byte by byte gives the same value on any
// host. The bytes 00 7D 00 00 are 32000.
uint32_t le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

float wavSeconds(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return 0;
  std::FILE* in = file.get();
  auto read = [in](unsigned char* to, size_t n) { return std::fread(to, 1, n, in) == n; };
  // A chunk longer than a long reaches (2 GB in the browser) cannot be in a sound of ours.
  auto skip = [in](uint32_t n) {
    return n <= static_cast<unsigned long>(std::numeric_limits<long>::max()) &&
           std::fseek(in, static_cast<long>(n), SEEK_CUR) == 0;
  };
  // The 12 bytes are the RIFF mark, a size that is not looked at, and the WAVE mark.
  unsigned char head[12];
  if (!read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
    return 0;
  uint32_t byteRate = 0;
  // Chunks: "fmt " gives the bytes per second, "data" the length of the samples.
  for (unsigned char chunk[8]; read(chunk, 8);) {
    uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      unsigned char fmt[16];
      if (!read(fmt, 16)) return 0;
      if (le16(fmt) != 1 && le16(fmt) != 3 && le16(fmt) != 0xFFFE) return 0;  // PCM or float
      byteRate = le32(fmt + 8);
      // Passes over the rest of a longer chunk and the pad byte of an odd size: a size of 18
      // leaves 2 bytes to skip.
      if (!skip(size - 16 + (size & 1))) return 0;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The samples are not read, the stated size is enough: 32000 bytes at 16000 per second last
      // 2 seconds. A data chunk ahead of the format finds the rate still 0 and gives 0.
      return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / byteRate) : 0;
    } else {
      if (!skip(size + (size & 1))) return 0;
    }
  }
  return 0;
}

SoundCatalog::SoundCatalog(const AssetPaths& paths) {
  fs::path list = fs::path(paths.content) / "sounds.json";
  std::string text;
  if (paths.content.empty() || !readWholeFile(list.string(), text)) return;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    Log::error(list.string() + " cannot be read: " + e.what());
    return;
  }
  // Valid JSON of another shape leaves the catalog empty; inside an object, entries that are not
  // strings are passed over.
  if (!j.is_object()) return;
  // Collected over the loop so that many missing files give a single warning.
  bool anyMissing = false;
  for (auto& [name, value] : j.items()) {
    if (!value.is_string()) continue;
    fs::path f = fs::path(paths.sounds) / value.get<std::string>();
    std::error_code ec;
    if (!paths.sounds.empty() && fs::is_regular_file(f, ec))
      files_[name] = f.string();
    else
      anyMissing = true;
  }
  if (anyMissing)
    Log::warning(paths.sounds.empty()
                     ? "the game's sounds were not found (assets/sounds of the build folder): "
                       "the game plays silently"
                     : "some sounds of sounds.json are missing in " + paths.sounds);
}

std::string SoundCatalog::file(const std::string& name) const {
  auto it = files_.find(name);
  return it == files_.end() ? "" : it->second;
}

float SoundCatalog::seconds(const std::string& name) const {
  auto it = seconds_.find(name);
  if (it != seconds_.end()) return it->second;
  std::string f = file(name);
  float s = f.empty() ? 0 : wavSeconds(f);
  // A 0 is kept too, so a file without a usable length is not opened again.
  seconds_[name] = s;
  return s;
}

const SoundCatalog& SoundCatalog::shared() {
  // Built at the first call and kept for the life of the process.
  static const SoundCatalog catalog(assetPaths());
  return catalog;
}

}  // namespace vx
