// Whole files read in large pieces: every byte arrives, at any size around the piece size, and a
// file that cannot be read says so, a folder as a folder.
#include "engine/content/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace vx {
namespace {

namespace fs = std::filesystem;

TEST(WholeFile, EveryByteArrivesAtAnySize) {
  const fs::path dir = fs::temp_directory_path() / ("vx-whole-file-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const size_t piece = 64 * 1024;
  for (size_t size : {size_t{0}, size_t{1}, piece - 1, piece, piece + 1, 3 * piece + 17}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // Every byte value, the zero byte included, at a place that differs from one size to the next.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + size) % 256);
    const fs::path file = dir / "data.bin";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::string got = "left over";
    ASSERT_TRUE(readWholeFile(file.string(), got));
    EXPECT_TRUE(got == bytes) << "read " << got.size() << " bytes";
  }
  const std::pair<fs::path, FileRead> unreadable[] = {{dir / "missing.bin", FileRead::Failed},
                                                      {dir, FileRead::Folder}};
  for (const auto& [path, why] : unreadable) {
    std::string got = "left over";
    EXPECT_EQ(readFile(path.string(), got), why) << path;
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(readWholeFile(path.string(), got)) << path;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vx
