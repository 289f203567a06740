// The game in a real window under Xvfb, driven by real X input (xdotool): from the game view
// through the menu and the level map into a level, checked through the store the game writes.
//
//   vx_window_drive VEXLORN CONTENT_DIR WORK_DIR      (run inside xvfb-run)
//
// Where to click is worked out by the same game on the headless backend at the window's size,
// so the test follows the layout wherever the scene puts the buttons.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host/game_host.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kW = 450, kH = 975;  // the window, in pixels (Xvfb has no high-DPI scaling)
constexpr int kLevelToOpen = 2;    // level 3: open once three levels are solved

int fail(const std::string& why) {
  std::fprintf(stderr, "window test: %s\n", why.c_str());
  return 1;
}

// Runs a command; its output (first line) or empty.
std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

vx::GameObject* byPath(vx::Engine& e, const std::string& path) {
  vx::GameObject* found = nullptr;
  e.forEachObject([&](vx::GameObject& o) {
    if (o.path() == path) found = &o;
  });
  return found;
}

struct Point {
  int x, y;
};

// The centre of an object's rectangle on the headless screen; after it, the object's button
// is clicked there too, so the next target is found on the screen that click opens.
bool centreThenClick(vx::GameHost& host, const std::string& path, Point& out, std::string& err) {
  vx::GameObject* o = byPath(host.engine(), path);
  if (!o || !o->live()) {
    err = path + " is not on screen";
    return false;
  }
  vx::Rect r = o->getComponent<vx::RectTransform>()->screenRect();
  out = {static_cast<int>(r.center().x), static_cast<int>(r.center().y)};
  if (auto* b = o->getComponent<vx::Button>()) b->click();
  host.frame(1 / 60.f);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: vx_window_drive VEXLORN CONTENT_DIR WORK_DIR");
  std::string game = argv[1], content = argv[2];
  fs::path work = argv[3];
  fs::remove_all(work);
  fs::create_directories(work);
  std::string prefsPath = (work / "prefs.json").string();
  {
    vx::Prefs prefs(prefsPath);  // three levels solved, the third one last played
    prefs.setInt("Level", 3);
    prefs.setInt("Exit", 3);
    prefs.setInt("firstEntry", 1);  // the first-start notice was closed long ago
    if (!prefs.flush()) return fail("cannot write " + prefsPath);
  }

  // Where the menu button, the map's button and the level's button are in a window this size.
  std::vector<Point> clicks(3);
  {
    vx::HeadlessDevice device;
    device.screen = {kW, kH};
    vx::HeadlessAudio audio;
    vx::GameHost host(device, audio);
    vx::ContentIssues issues;
    if (!host.loadContent(content, issues)) return fail("content: " + issues.show());
    fs::copy_file(prefsPath, work / "layout.json");
    host.start((work / "layout.json").string());
    std::string err;
    const char* path[] = {"Canvas/GameView/AllLevels/BottomBar/MenuButton",
                          "Canvas/Menu/Buttons/LevelsButton",
                          "Canvas/Map/Scroll/Viewport/Content/2"};
    for (size_t i = 0; i < 3; ++i)
      if (!centreThenClick(host, path[i], clicks[i], err)) return fail(err);
    host.kill();
  }

  pid_t pid = fork();
  if (pid == 0) {
    std::string size = std::to_string(kW) + "x" + std::to_string(kH);
    execl(game.c_str(), game.c_str(), "--prefs", prefsPath.c_str(), "--content", content.c_str(),
          "--size", size.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  auto stop = [&] {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  };
  std::string window =
      run("timeout 10 xdotool search --sync --onlyvisible --name '^Vexlorn$' | head -1");
  if (window.empty()) {
    stop();
    return fail("the game's window did not appear within 10 s");
  }
  std::this_thread::sleep_for(700ms);
  for (const Point& p : clicks) {
    // A real press and release, quick like a tap, with the pointer over the window (which gives
    // it the keyboard too: Xvfb runs no window manager).
    run("xdotool mousemove --window " + window + " " + std::to_string(p.x) + " " +
        std::to_string(p.y) + " sleep 0.1 click 1");
    std::this_thread::sleep_for(500ms);
  }
  std::string shot = (work / "level.png").string();
  run("import -window " + window + " " + shot + " 2>/dev/null");
  run("xdotool key Escape");
  int status = 0;
  for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(100ms);
  if (waitpid(pid, &status, WNOHANG) == 0 && kill(pid, 0) == 0) {
    stop();
    return fail("Escape did not close the game within 5 s");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return fail("the game ended with status " + std::to_string(status));

  vx::Prefs after(prefsPath);
  after.load();
  int exit = after.getInt("Exit", -1), level = after.getInt("Level", -1);
  if (exit != kLevelToOpen || level != 3)
    return fail("the store holds Exit " + std::to_string(exit) + ", Level " +
                std::to_string(level) + "; choosing level 3 on the map writes Exit " +
                std::to_string(kLevelToOpen) + " and keeps Level 3 (picture: " + shot + ")");
  std::printf("window test: menu, map and level 3 reached by real clicks (picture: %s)\n",
              shot.c_str());
  return 0;
}
