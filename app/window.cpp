// The window backend's entry: the options of a play in a window.
//
//   vexlorn [--prefs PATH] [--content DIR] [--art DIR] [--size WxH] [--frames N] [--stats]
#include "app/window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/window_game.h"

namespace {

constexpr const char* kWindowUsage =
    "usage: vexlorn [--prefs PATH] [--content DIR] [--art DIR] [--size WxH] [--frames N] "
    "[--stats]\n"
    "  --prefs PATH   the store's file (default: prefs.json in the user's data folder)\n"
    "  --content DIR  the content folder      --art DIR  the Twemoji SVG folder\n"
    "  --size WxH     the window in points    --frames N end after N frames\n"
    "  --stats        print start-up time, the cost of a frame and memory\n"
    "  --draw-every-frame  draw idle frames too (what a frame of drawing costs)\n"
    "in the window: mouse = finger 0, right button = a resting second finger, Ctrl + wheel =\n"
    "pinch, arrow keys = tilt, Escape = quit\n";

bool parseSize(const std::string& s, int& w, int& h) {
  // sscanf returns how many numbers it converted: "800x600" gives 2 and passes, "800" gives 1 and
  // fails, and "0x600" gives 2 but fails on w > 0.
  return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

}  // namespace

// Walks the arguments from left to right, so the last value of a repeated option wins. Returns 0
// after help, 2 for bad arguments, and otherwise the window game's own result.
int runWindow(int argc, char** argv) {
  vx::WindowOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option; with nothing left on the line it returns false.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    bool ok = true;
    if (a == "-h" || a == "--help") {
      std::fputs(kWindowUsage, stdout);
      return 0;
    } else if (a == "--prefs") {
      ok = value(o.prefs);
    } else if (a == "--content") {
      ok = value(o.content);
    } else if (a == "--art") {
      ok = value(o.art);
    } else if (a == "--size") {
      ok = value(v) && parseSize(v, o.width, o.height);
    } else if (a == "--frames") {
      // atol gives 0 for text that does not start with a number, so "abc", "0" and "-5" are
      // refused alike.
      ok = value(v) && (o.frames = std::atol(v.c_str())) > 0;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--draw-every-frame") {
      o.drawEveryFrame = true;
    } else {
      std::fprintf(stderr, "vexlorn: unknown option %s\n%s", a.c_str(), kWindowUsage);
      return 2;
    }
    // Reached both when the value is absent and when --size or --frames refused the one given.
    if (!ok) {
      std::fprintf(stderr, "vexlorn: %s needs a value\n%s", a.c_str(), kWindowUsage);
      return 2;
    }
  }
  return vx::runWindowGame(o, argv[0]);
}
