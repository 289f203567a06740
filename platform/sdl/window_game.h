// The game in a desktop window: the SDL2 backend's main loop around the host, the shared scene
// renderer, the desktop input and the sound (SDL2_mixer, or silence when no device opens).
#pragma once

#include <string>

namespace vx {

struct WindowOptions {
  std::string content;          // the content folder (empty: searched)
  std::string art;              // the Twemoji folder (empty: searched)
  std::string prefs;            // the store's file (empty: prefs.json in the user's data folder)
  int width = 0, height = 0;    // the window in screen points (0: a phone's shape that fits)
  long frames = 0;              // end after this many frames, as a player closing it (0: play on)
  bool stats = false;           // print start-up time, cost of a frame and memory
  bool drawEveryFrame = false;  // draw idle frames too (to measure what drawing costs)
};

// Plays until the window is closed; the program's exit code. Without a display it prints one
// line saying so and how to play instead, and returns 3.
int runWindowGame(const WindowOptions& options, const char* argv0);

}  // namespace vx
