// A sound's length read from its WAV header.
#include "platform/audio/sound_catalog.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace vx {
namespace {

std::string le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}
std::string chunk(const std::string& id, const std::string& body, uint32_t size) {
  return id + le32(size) + body;
}
// "fmt " of 16 bytes: PCM (1) or another format, mono, 8000 Hz, the given bytes per second.
std::string fmt(uint16_t format, uint32_t byteRate) {
  std::string b = {static_cast<char>(format), static_cast<char>(format >> 8), 1, 0};
  return chunk("fmt ", b + le32(8000) + le32(byteRate) + std::string("\x02\x00\x10\x00", 4), 16);
}

TEST(SoundCatalog, WavLengthFromItsHeader) {
  const std::string riff = "RIFF" + le32(0) + "WAVE";
  struct Case {
    const char* what;
    std::string bytes;
    float seconds;
  } cases[] = {
      {"pcm", riff + fmt(1, 16000) + chunk("data", "", 32000), 2.0f},
      {"float", riff + fmt(3, 8000) + chunk("data", "", 4000), 0.5f},
      // An odd-sized chunk is padded to an even length before the next one.
      {"odd chunk before",
       riff + fmt(1, 1000) + chunk("LIST", std::string("abc\0", 4), 3) + chunk("data", "", 500),
       0.5f},
      {"data before fmt", riff + chunk("data", "", 500) + fmt(1, 1000), 0},
      {"compressed", riff + fmt(2, 1000) + chunk("data", "", 500), 0},
      {"not riff", "RIFX" + le32(0) + "WAVE" + fmt(1, 1000) + chunk("data", "", 500), 0},
      {"cut in fmt", riff + fmt(1, 1000).substr(0, 12), 0},
      {"no data", riff + fmt(1, 1000), 0},
      // A chunk claiming to be longer than a file can be ends the search.
      {"huge chunk", riff + fmt(1, 1000) + chunk("junk", "", 0xFFFFFFF0u) + chunk("data", "", 500),
       0},
      {"empty", "", 0},
  };
  const auto dir = std::filesystem::temp_directory_path() / "vx_sound_catalog_test";
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = (dir / "sound.wav").string();
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_FLOAT_EQ(wavSeconds(path), c.seconds);
  }
  EXPECT_EQ(wavSeconds((dir / "missing.wav").string()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vx
