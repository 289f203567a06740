#include "engine/content/whole_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

// Closes the file on every way out.
struct OpenFile {
  int fd;
  ~OpenFile() { ::close(fd); }
};

}  // namespace

// The path is looked up once, by the open; the size and the kind come from the open file. In the
// browser every call that takes a path walks the packed file system in JavaScript (and leaves
// garbage for its collector), which was half the time of reading the 67 level files.
FileRead readFile(const std::string& path, std::string& out) {
  out.clear();
  int fd = -1;
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A folder that does not open (not so on Linux or in the browser) is still named one.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? FileRead::Folder
                                                                 : FileRead::Failed;
  }
  const OpenFile file{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return FileRead::Failed;
  if (S_ISDIR(st.st_mode)) return FileRead::Folder;
  // A size a string cannot hold (a 32-bit build) is not reserved; reading then fails as it would.
  size_t expected = 0;
  if (S_ISREG(st.st_mode) && st.st_size > 0 &&
      static_cast<unsigned long long>(st.st_size) < out.max_size()) {
    expected = static_cast<size_t>(st.st_size);
    out.reserve(expected + 1);
  }
  // The size first, then a small read that finds the end, then chunks: a file that grows or is
  // not a plain file is still read to its end. The resize zeroes what it adds, so a small file
  // pays for its own size, not for a 64 KB chunk.
  constexpr size_t kProbe = 1024, kChunk = 64 * 1024;
  for (;;) {
    const size_t at = out.size();
    out.resize(at + (at < expected ? expected - at : at == expected ? kProbe : kChunk));
    const ssize_t got = ::read(fd, out.data() + at, out.size() - at);
    if (got < 0 && errno == EINTR) {
      out.resize(at);
      continue;
    }
    if (got < 0) {
      out.clear();
      return FileRead::Failed;
    }
    out.resize(at + static_cast<size_t>(got));
    if (got == 0) break;
  }
  return FileRead::Ok;
}

}  // namespace vx
