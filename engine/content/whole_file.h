// Reading a whole file into memory in a few large reads. Copying a stream character by character
// (`ss << in.rdbuf()`, istreambuf_iterator) costs a call per byte, which the browser build, where
// such calls pass through the exception trampolines, turns into most of the start-up.
#pragma once

#include <string>

namespace vx {

// The file's bytes, exactly; false (and `out` empty) when it cannot be opened or read, or is a
// folder.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace vx
