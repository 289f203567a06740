// The life of a process: what the store holds is saved on quit and when the application is
// paused (phones end paused apps without warning), and lost on a kill.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host/game_host.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Starts at 7, a value a test can change and then expect back after a new start.
vx::Static<int> hostTestCounter{"HostTest.counter", 7};

// Each test gets its own folder, named after the test and emptied first, so a store file from an
// earlier run cannot decide a result.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir =
        fs::temp_directory_path() /
        ("vexlorn-host-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    prefs = (dir / "prefs.json").string();
    ContentIssues issues;
    const fs::path content = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                             "tests" / "fixtures" / "scenario";
    ASSERT_TRUE(host.loadContent(content.string(), issues)) << issues.show();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Opens a second store on the same file, so it sees what was flushed and not what the running
  // host holds in memory.
  bool savedHas(const char* key) {
    Prefs p(prefs);
    p.load();
    return p.hasKey(key);
  }

  // The host keeps references to the device and the audio, so they are declared before it and
  // destroyed after it.
  HeadlessDevice device;
  HeadlessAudio audio;
  GameHost host{device, audio};
  fs::path dir;
  std::string prefs;
};

TEST_F(HostTest, PauseAndQuitSaveWhatTheStoreHolds_KillLosesIt) {
  host.start(prefs);
  host.prefs().setInt("A", 1);
  host.pause(true);
  EXPECT_TRUE(savedHas("A"));
  host.prefs().setInt("B", 2);
  host.quit();
  EXPECT_TRUE(savedHas("B"));

  // B comes back through the file, as quit destroyed the store that held it.
  host.start(prefs);
  EXPECT_EQ(host.prefs().getInt("B"), 2);
  host.prefs().setInt("C", 3);
  host.kill();
  EXPECT_FALSE(savedHas("C"));
}

// Kills the process with a changed static and a stopped clock. One scene load, not two, shows that
// the count starts again as well.
TEST_F(HostTest, ANewProcessStartsEveryStaticAndTheClockAfresh) {
  host.start(prefs);
  hostTestCounter = 42;
  host.engine().time().timeScale = 0;
  host.frame(1.0f / 60);
  host.kill();
  host.start(prefs);
  EXPECT_EQ(hostTestCounter.get(), 7);
  EXPECT_EQ(host.engine().time().timeScale, 1);
  EXPECT_EQ(host.engine().sceneLoads(), 1);
}

}  // namespace
}  // namespace vx
