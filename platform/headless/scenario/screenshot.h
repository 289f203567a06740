// A PNG of the frame as drawn, for the scenario command "screenshot FILE". The drawing backend
// provides it; until then the stub in screenshot_stub.cpp reports that it cannot.
#pragma once

#include <string>

namespace vx {

class Engine;

// Writes the last drawn frame of the engine's scene to `path` as a PNG. False, with the reason
// in `error`, when it cannot.
bool captureScreenshot(Engine& engine, const std::string& path, std::string& error);

// What a PNG file holds, decoded: its size and whether its pixels are 24-bit RGB (8 bits a
// channel, no alpha, no palette). False, with the reason, when it is no PNG that decodes.
struct PngInfo {
  int width = 0, height = 0;
  bool rgb = false;
};
bool readPngInfo(const std::string& path, PngInfo& info, std::string& error);

}  // namespace vx
