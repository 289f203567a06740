// The level files come after the first frame: a start and every level start build the level they
// open before the scene is copied, the rest come between frames, and a broken one stops the game
// with its file, object and field. Played on the real content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/GameManager.h"
#include "game/keys.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host/game_host.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(__FILE__).parent_path().parent_path() / "content";

struct Game {
  // One store per test: ctest runs this file's tests side by side.
  fs::path store =
      fs::temp_directory_path() /
      ("vexlorn-level-files-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
  vx::HeadlessDevice device;
  vx::HeadlessAudio audio;
  vx::GameHost host{device, audio};

  Game(std::optional<int> level, std::optional<int> exit, const fs::path& content = kContent) {
    fs::remove(store);
    vx::Prefs p(store.string());
    if (level) p.setInt(keys::Level, *level);
    if (exit) p.setInt(keys::Exit, *exit);
    p.setInt(keys::FirstEntry, 1);
    EXPECT_TRUE(p.flush());
    vx::ContentIssues issues;
    EXPECT_TRUE(host.loadContent(content.string(), issues)) << issues.show();
  }
  ~Game() {
    host.kill();
    fs::remove(store);
  }
  vx::GameObject* level(int n) {
    vx::GameObject* levels = host.engine().find("Levels");
    return levels ? levels->findChild(std::to_string(n)) : nullptr;
  }
  // The level roots of the running scene that are open.
  std::vector<int> open() {
    std::vector<int> out;
    for (int n = 0; n < GameManager::LEVEL_COUNT; ++n)
      if (vx::GameObject* l = level(n); l && l->activeSelf()) out.push_back(n);
    return out;
  }
};

// The start builds the level the store says to play (brought into range as the level controller
// does) and no other; a level started while its file is still out is built first.
TEST(LevelFiles, AStartAndALevelStartBuildTheLevelTheyOpenFirst) {
  struct Case {
    const char* what;
    std::optional<int> level, exit;
    int opens;
    int then;  // the level started next from the map
  };
  const Case cases[] = {
      {"a first start", std::nullopt, std::nullopt, 0, 0},
      {"a player at level 37", 40, 37, 37, 36},
      {"the level to play above the newest open one", 5, 12, 5, 3},
      {"a level to play out of range", 67, 99, 66, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game g(c.level, c.exit);
    EXPECT_EQ(g.host.contentLeft(), 67u);  // none before the start
    g.host.setLateContent(false);
    g.host.start(g.store.string());
    EXPECT_EQ(g.host.contentLeft(), 66u);
    EXPECT_EQ(g.open(), std::vector<int>{c.opens});

    // The map's button of another level (or of the same one: nothing more to build).
    const int next = c.then;
    EXPECT_EQ(g.level(next) != nullptr, next == c.opens);
    GameManager::levelNow = next;
    g.host.prefs().setInt(keys::Exit, next);
    g.host.engine().loadScene("Game");
    g.host.frame(1.0f / 60);  // the load happens at the end of this frame
    g.host.frame(1.0f / 60);
    EXPECT_EQ(g.host.contentLeft(), next == c.opens ? 66u : 65u);
    EXPECT_EQ(g.open(), std::vector<int>{next});
    EXPECT_NE(g.level(c.opens), nullptr);  // what came before stays, closed

    // The rest come between frames; a load then has them all, one open.
    g.host.setLateContent(true);
    for (int i = 0; i < 70 && g.host.contentLeft() > 0; ++i) g.host.frame(1.0f / 60);
    EXPECT_EQ(g.host.contentLeft(), 0u);
    g.host.engine().loadScene("Game");
    g.host.frame(1.0f / 60);
    g.host.frame(1.0f / 60);
    for (int n = 0; n < GameManager::LEVEL_COUNT; ++n) EXPECT_NE(g.level(n), nullptr) << n;
    EXPECT_EQ(g.open(), std::vector<int>{next});
    EXPECT_EQ(g.host.contentError(), "");
  }
}

// A level file with an error, built while the game runs or at a level start: its problems are
// logged and kept with file, object path and field, for the backend to stop the game with.
TEST(LevelFiles, ABrokenLevelFileIsReportedWhenItComes) {
  const fs::path dir = fs::temp_directory_path() / "vexlorn-level-files-test-content";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* part : {"Game.scene.json", "pictures.json", "sounds.json", "scene", "levels"})
    fs::copy(kContent / part, dir / part, fs::copy_options::recursive);
  {
    std::ifstream in(dir / "levels" / "5.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "\"picture\": \"grass\"";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\"picture\": \"no such picture\"");
    std::ofstream(dir / "levels" / "5.json") << text;
  }
  const std::string expected = (dir / "levels" / "5.json").string() +
                               ": Levels/5/Bank: SpriteRenderer.picture: no picture \"no such "
                               "picture\" in the picture list\n";
  {
    SCOPED_TRACE("built between frames");
    Game g(0, 0, dir);
    g.host.start(g.store.string());
    EXPECT_EQ(g.host.contentError(), "");
    for (int i = 0; i < 70 && g.host.contentLeft() > 0; ++i) g.host.frame(1.0f / 60);
    EXPECT_EQ(g.host.contentError(), expected);
  }
  {
    SCOPED_TRACE("built for the start");
    Game g(10, 5, dir);
    g.host.setLateContent(false);
    g.host.start(g.store.string());
    EXPECT_EQ(g.host.contentError(), expected);
  }
  fs::remove_all(dir);
}

}  // namespace
