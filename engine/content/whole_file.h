// Reading a whole file into memory in a few large reads. Copying a stream character by character
// (`ss << in.rdbuf()`, istreambuf_iterator) costs a call per byte, which the browser build, where
// such calls pass through the exception trampolines, turns into most of the start-up.
#pragma once

#include <string>

namespace vx {

enum class FileRead { Ok, Folder, Failed };

// The file's bytes, exactly. Folder or Failed (and `out` empty) when the path names a folder, or
// a file that cannot be opened or read.
FileRead readFile(const std::string& path, std::string& out);
// The same as a yes or no.
inline bool readWholeFile(const std::string& path, std::string& out) {
  return readFile(path, out) == FileRead::Ok;
}

}  // namespace vx
