// The browser's tilt arrows are wanted on the levels that read the tilt while nothing covers
// them, and nowhere else: played on the real content.
#include "game/tilt_pad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host/game_host.h"

namespace {

namespace fs = std::filesystem;

struct PadCase {
  int level;
  const char* panel;  // a panel of the canvas opened over the level, or nullptr
  bool wanted;
  bool firstStart = false;  // the first start's age question still open
};

TEST(TiltPad, WantedOnTiltLevelsWithNothingOverThem) {
  const fs::path root = fs::path(__FILE__).parent_path().parent_path();
  const fs::path store = fs::temp_directory_path() / "vexlorn-tilt-pad-test-prefs.json";
  const PadCase cases[] = {
      {0, nullptr, false},  // a level without tilt
      {9, nullptr, true},      {35, nullptr, true},
      {58, nullptr, true},  // the tilt levels
      {9, "Menu", false},      {9, "Map", false},
      {35, "Settings", false}, {58, "GameView/PanelToolTips", false},  // the dimmed hint card
  };
  for (const PadCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) +
                 (c.panel ? std::string(" under ") + c.panel : ""));
    fs::remove(store);
    {
      vx::Prefs p(store.string());
      p.setInt(keys::Level, c.level);
      p.setInt(keys::Exit, c.level);
      if (!c.firstStart) p.setInt(keys::FirstEntry, 1);
      ASSERT_TRUE(p.flush());
    }
    vx::HeadlessDevice device;
    vx::HeadlessAudio audio;
    vx::GameHost host{device, audio};
    vx::ContentIssues issues;
    ASSERT_TRUE(host.loadContent((root / "content").string(), issues)) << issues.show();
    host.start(store.string());
    if (c.panel) {
      vx::GameObject* panel = host.engine().find("Canvas");
      std::string path = c.panel;
      for (size_t at = 0; panel && at != std::string::npos;) {
        size_t slash = path.find('/', at);
        panel = panel->findChild(path.substr(at, slash == std::string::npos ? slash : slash - at));
        at = slash == std::string::npos ? slash : slash + 1;
      }
      ASSERT_NE(panel, nullptr);
      panel->setActive(true);
    }
    for (int i = 0; i < 30; ++i) host.frame(1.0f / 60);
    EXPECT_EQ(game::tiltPadWanted(host.engine()), c.wanted);
    host.quit();
  }
  fs::remove(store);
}

}  // namespace
