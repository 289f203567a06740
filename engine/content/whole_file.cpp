#include "engine/content/whole_file.h"

#include <filesystem>
#include <fstream>

namespace vx {

bool readWholeFile(const std::string& path, std::string& out) {
  out.clear();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // A size a string cannot hold (a 32-bit build) is not reserved; reading then fails as it would.
  size_t expected = 0;
  if (const auto size = std::filesystem::file_size(path, ec); !ec && size < out.max_size()) {
    expected = static_cast<size_t>(size);
    out.reserve(expected + 1);
  }
  // The size first, then a small read that finds the end, then chunks: a file that grows or is
  // not seekable is still read to its end. The resize zeroes what it adds, so a small file pays
  // for its own size, not for a 64 KB chunk.
  constexpr size_t kProbe = 1024, kChunk = 64 * 1024;
  for (;;) {
    const size_t at = out.size();
    out.resize(at + (at < expected ? expected - at : at == expected ? kProbe : kChunk));
    in.read(out.data() + at, static_cast<std::streamsize>(out.size() - at));
    const std::streamsize got = in.gcount();
    out.resize(at + static_cast<size_t>(got));
    if (!in) break;
  }
  if (in.bad()) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace vx
