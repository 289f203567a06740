// The scenario runner on small fixture scenes (tests/fixtures/scenario): how it reports, the
// store's file, the life of a process, targets, pointer, fingers, interface buttons and the
// service providers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/ads.h"
#include "engine/device/purchases.h"
#include "engine/device/sharing.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/input_field.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scenario/scenario.h"
#include "platform/headless/scenario/scenario_target.h"
#include "platform/host/game_host.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// What the probe saw, as process statics the scenarios read with "expect static".
Static<int> gDowns("ScenarioProbe.downs", 0);
Static<int> gClicks("ScenarioProbe.clicks", 0);
Static<int> gDrags("ScenarioProbe.drags", 0);
// Running total of the arguments passed to Add, so it shows that the number bound in the scene
// arrives and not just that a button fired: Add(2) followed by Add(3) gives 5.
Static<int> gSum("ScenarioProbe.sum", 0);
// Highest number of touches seen in one frame since the process started. It does not fall when
// fingers lift, so a scenario can check it after a gesture has ended.
Static<int> gMostTouches("ScenarioProbe.mostTouches", 0);
// Distance between the two touches on the last frame that had exactly two of them; it keeps that
// value once the fingers are gone.
Static<float> gSpread("ScenarioProbe.spread", 0);
Static<float> gTiltZ("ScenarioProbe.tiltZ", 0);
// Device time as of the last update, with an underscore between date and time. A jump of the clock
// shows here after the next frame, not at once.
Static<std::string> gClock("ScenarioProbe.clock", "");
// Where the running process keeps its store. Test code reads it through get() after the run has
// returned, when the store itself is already removed.
Static<std::string> gPrefsPath("ScenarioProbe.prefsPath", "");
Static<int> gChanges("ScenarioProbe.changes", 0);
Static<std::string> gBought("ScenarioProbe.bought", "");
Static<int> gRewards("ScenarioProbe.rewards", 0);

// On the fixture's "Target": a pointer target (its collider), a receiver of interface bindings,
// a script that stores a key without flushing, so only a normal quit saves it, and a user of
// every service (Ask, on "Canvas/Ask"). Each click counts in `taps` and sends "Poked" to
// `target`; every change of `field`'s text counts.
class ScenarioProbe : public Component {
  VX_COMPONENT(ScenarioProbe)
 public:
  // Name of the preference written in start(); the fixture sets it to "unflushed".
  std::string key;
  ObjRef target;
  // The fixture fills two entries: [0] is World/Pear and [1] is left empty, which gives the target
  // tests a reference to nothing as well as an index past the end ([5]).
  std::vector<ObjRef> targets;
  // Set to the star picture in the fixture. It serves as the right-hand side of "expect sprite"
  // and as a field type that "expect field" refuses to read.
  Picture badge;
  ObjRef field;
  // Counts the same clicks as gClicks, but on the object, so that "expect field" has a value that
  // changes during play.
  int taps = 0;
  bool ready = true;
  // 0.25 has an exact binary form, so comparing it with a written 0.25 involves no rounding.
  float ratio = 0.25f;

  // The strings given here are the names scenarios use, as in ScenarioProbe.targets[0]; renaming
  // one breaks the scenario lines and expected messages that mention it.
  void fields(FieldVisitor& f) override {
    f("key", key);
    f("target", target);
    f("targets", targets);
    f("badge", badge);
    f("field", field);
    f("taps", taps);
    f("ready", ready);
    f("ratio", ratio);
  }
  // Makes Add and Ask available to interface bindings such as @ScenarioProbe.Add(2). The list is a
  // function static: it is built on the first call and shared by all probes, so the returned
  // reference stays valid.
  const MethodList& methods() const override {
    static const MethodList m{method("Add", &ScenarioProbe::Add),
                              method("Ask", &ScenarioProbe::Ask)};
    return m;
  }
  void Add(int n) { gSum = gSum + n; }
  // Asks each service once, as the game's services will.
  void Ask(int) {
    // The order of the calls shows up in the recorded counts. With a video available and no
    // interstitial ready, one tap gives init 1, video-show 1, interstitial-load 1 and
    // interstitial-show 0.
    AdService& ads = engine().ads();
    ads.initialize("probe-key", {"video"});
    ads.setConsent("gdpr", "yes");
    if (ads.rewardedVideoAvailable()) ads.showRewardedVideo();
    // Exactly one of show and load is called per Ask, so a scenario can tell from the two counters
    // which state the provider reported.
    if (ads.interstitialReady())
      ads.showInterstitial();
    else
      ads.loadInterstitial();
    engine().purchases().purchase("probe.pack");
    engine().links().openUrl("https://example.org/probe");
    engine().sharing().share("shot.png", "image/png", "Probe", "a text");
  }

  // Runs again in every new process of a scenario, so the key, the listener and the handlers are
  // set up anew after each "start" command.
  void start() override {
    // The value stays in memory without a flush. "expect pref unflushed" therefore finds 7 while
    // the game runs and after a quit, but finds the key absent after a kill.
    engine().prefs().setInt(key, 7);
    gPrefsPath = engine().prefs().path();
    // The reference may be empty, or its object may carry no InputField; in both cases no listener
    // is added and gChanges stays 0.
    if (auto* input = field.get() ? field.get()->getComponent<InputField>() : nullptr)
      input->addValueChangedListener([](const std::string&) { gChanges = gChanges + 1; });
    // Both outcomes write to the same static in different forms: a completed purchase leaves the
    // bare id, "probe.pack", and a failed one adds the reason, "probe.pack UserCancelled". One
    // "expect static" line can thus tell them apart.
    engine().purchases().setHandlers(
        [](const std::string& id, const std::string&) { gBought = id; },
        [](const std::string& id, PurchaseFailure why) {
          gBought = id + " " + purchaseFailureName(why);
        });
    // Counts rewards and not videos shown: a video ended with "ads finish" adds one, while one
    // ended with "ads close" leaves the count as it was.
    engine().ads().setRewardedHandler([](const std::string&) { gRewards = gRewards + 1; });
  }
  // Samples input and clock once per frame. A command that changes a device value without running
  // a frame needs a "frames 1" after it before the statics show the change.
  void update() override {
    const Input& in = engine().input();
    // The template argument is spelled out because gMostTouches is a Static<int> wrapper and not
    // an int, so std::max could not deduce one common type from its two arguments.
    gMostTouches = std::max<int>(gMostTouches, in.touchCount());
    // With one finger or with three the old value stays, so after a pinch from 100 to 300 the
    // static still reads 300.
    if (in.touchCount() == 2) gSpread = (in.touch(1)->position - in.touch(0)->position).length();
    gTiltZ = in.acceleration().z;
    LocalDateTime t = engine().device().now();
    // The formatted text, such as 2026-03-01_23:59:59, takes 19 characters and a terminator;
    // snprintf is given the buffer's size, so longer numbers would be cut off and not written past
    // its end.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    gClock = std::string(buf);
  }
  void onPointerDown() override { gDowns = gDowns + 1; }
  // Reached when the press is released over the target, so a press that ends elsewhere adds to
  // gDowns and not to gClicks. The message goes to World/Apple in the fixture, where "expect
  // message Apple Poked" counts it.
  void onPointerUpAsButton() override {
    gClicks = gClicks + 1;
    ++taps;
    engine().sendMessage(target.get(), "Poked");
  }
  // Called once per held frame, which makes this a frame counter: half a second at 60 frames a
  // second adds 30.
  void onPointerDrag() override { gDrags = gDrags + 1; }
};
VX_REGISTER_COMPONENT(ScenarioProbe);

// On the fixture's fuses: the object removes itself `seconds` after it starts.
class ScenarioFuse : public Component {
  VX_COMPONENT(ScenarioFuse)
 public:
  // Delay handed to destroy(), in game seconds counted from start().
  float seconds = 0;
  // Exercises targets of the form ScenarioFuse.next, which need exactly one live ScenarioFuse in
  // the scene. For the root Fuse it refers to World/Pear; on the spare it is empty.
  ObjRef next;
  void fields(FieldVisitor& f) override {
    f("seconds", seconds);
    f("next", next);
  }
  // The removal is scheduled here and carried out later by the engine, so the object stays live
  // and countable until its delay has run out.
  void start() override { engine().destroy(&gameObject(), seconds); }
};
VX_REGISTER_COMPONENT(ScenarioFuse);

// Climbs from tests/unit/scenario_runner_test.cpp through tests/unit to tests, then goes down into
// fixtures/scenario. It relies on __FILE__, so the source tree has to be present where the test
// runs, and a relative __FILE__ depends on the working directory.
fs::path fixtures() {
  return fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "scenario";
}
// The scene without a ScenarioProbe. Nothing in it writes preferences, which the store tests
// depend on when they compare the file before and after a run.
std::string plainScene() {
  return fixtures().string();
}
// The scene with the probe, the fuses, the pad and the interface; run() uses it unless a test
// passes other content.
std::string probeScene() {
  return (fixtures() / "probe").string();
}

// Puts one failure on each line for an assertion message; the result is empty when the scenario
// passed.
std::string joined(const ScenarioResult& r) {
  std::string s;
  for (auto& f : r.failures) s += f + "\n";
  return s;
}

// A folder of the test's own, removed afterwards.
struct TempDir {
  fs::path path;
  TempDir() {
    // Numbers the folders within one process, while the process id separates test programs running
    // side by side: process 1234 gets names ending in 1234-0, 1234-1 and so on.
    static int n = 0;
    path = fs::temp_directory_path() /
           ("vexlorn-runner-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // Process ids are reused, so a folder of the same name may remain from an earlier run that did
    // not get to its destructor. Clearing it first makes the folder start empty.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // Writes the text byte for byte and returns the full path. The stream is a temporary that closes
  // at the end of its statement, so the text is written out before the return. It creates no
  // folders: a name with a slash needs its parent to exist already.
  std::string file(const std::string& name, const std::string& text = {}) const {
    std::ofstream(path / name, std::ios::binary) << text;
    return (path / name).string();
  }
};

// A file that cannot be opened reads as an empty string and raises no error here; callers notice
// through the comparison or the JSON parse that follows.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // Many scenarios provoke warnings on purpose, so the echo is limited to errors to keep the test
  // output readable. The log that "expect log warning" searches is not affected by this, as the
  // tests on unreadable preferences show.
  void SetUp() override { Log::setEchoLevel(LogLevel::Error); }
  void TearDown() override { Log::setEchoLevel(LogLevel::Info); }

  // A new runner per call, so nothing carries over from one scenario to the next unless a store
  // path is passed in `prefs`. With `prefs` left empty the scenario gets a temporary store. The
  // name "t.scn" is what failures start with, as in "t.scn:2: ...".
  ScenarioResult run(const std::string& text, const std::string& content = probeScene(),
                     const std::string& prefs = {}) {
    ScenarioRunner runner(content, prefs);
    return runner.runText("t.scn", text);
  }
  // For scenarios in which every line should hold. The check does not end the test, so a second
  // scenario in the same test still runs after a failure.
  void expectPasses(const std::string& text, const std::string& content = probeScene()) {
    ScenarioResult r = run(text, content);
    EXPECT_TRUE(r.passed()) << joined(r);
  }
};

// Of the 14 lines, 1, 5 and 10 hold and the other 11 each give one failure. That mixes unmet
// expectations, an unknown command, bad targets and a syntax error, and shows that none of them
// ends the scenario.
TEST_F(ScenarioRunnerTest, FailuresNameTheLineAndTheScenarioGoesOn) {
  ScenarioResult r =
      run("start\n"
          "expect live Canvas/Panel yes\n"
          "jump high\n"
          "tap Levels/7/Apple\n"
          "expect text Canvas/Title \"Hello \\\"friend\\\"\"   # holds\n"
          "expect pref unflushed 8\n"
          "expect position World/Pear 0 0\n"
          "expect live Twin yes\n"
          "expect text Canvas/Title \"open\n"
          "ads video yes\n"
          "expect consent gdpr \"yes\"\n"
          "expect static Nobody.home 1\n"
          "expect sprite World/Apple ScenarioProbe.badge\n"
          "expect log warning \"no such line\"\n");
  std::vector<std::string> want = {
      "t.scn:2: expected live Canvas/Panel yes, got no",
      "t.scn:3: unknown command \"jump\"",
      "t.scn:4: no object named \"Levels\"",
      "t.scn:6: expected pref unflushed 8, got 7",
      "t.scn:7: expected position World/Pear 0 0, got -30 -20",
      "t.scn:8: \"Twin\" names 2 objects (World/Twin, World/Shelf/Twin); give a path from a root",
      "t.scn:9: a string is not closed",
      "t.scn:11: expected consent gdpr \"yes\", got none",
      "t.scn:12: no process static named \"Nobody.home\"",
      "t.scn:13: expected sprite World/Apple star (ScenarioProbe.badge), got apple",
      "t.scn:14: expected a warning line containing \"no such line\", got none",
  };
  // Comparing the whole list also checks the order and that the lines which hold added nothing.
  EXPECT_EQ(r.failures, want);
}

TEST_F(ScenarioRunnerTest, EveryFileIsOneTestWithOneClosingLine) {
  TempDir dir;
  // A fresh process has loaded its scene once, so "loads 1" holds while 2 and 3 do not.
  std::string good = dir.file("good.scn", "start\nexpect loads 1\n");
  std::string bad = dir.file("bad.scn", "start\nexpect loads 2\nexpect loads 3\n");
  std::string missing = (dir.path / "missing.scn").string();

  std::ostringstream out;
  // The same file listed twice counts as two tests. The return value is 0 when all pass and 1 as
  // soon as one fails, which suits a process exit code.
  EXPECT_EQ(runScenarioFiles({good, good}, plainScene(), "", out), 0);
  EXPECT_EQ(out.str(), "2 passed, 0 failed\n");

  out.str("");
  // The bad file has two unmet lines but counts as one failed test, and the path that cannot be
  // opened is another: hence 1 passed, 2 failed, with three failure lines above the total.
  EXPECT_EQ(runScenarioFiles({good, bad, missing}, plainScene(), "", out), 1);
  EXPECT_EQ(out.str(), bad + ":2: expected loads 2, got 1\n" + bad +
                           ":3: expected loads 3, got 1\n" + missing +
                           ": cannot be read\n1 passed, 2 failed\n");

  // Content that does not load fails every scenario that starts the game, with the reason.
  out.str("");
  EXPECT_EQ(runScenarioFiles({good}, (dir.path / "nowhere").string(), "", out), 1);
  EXPECT_NE(out.str().find(good + ":1: the content in "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("0 passed, 1 failed\n"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, RelativeScreenshotsGoToTheScreenshotFolder) {
  TempDir dir;
  std::string absolute = (dir.path / "elsewhere" / "b.png").string();
  ScenarioRunner runner(probeScene());
  // Neither "shots/ru" nor "elsewhere" exists at this point, so the checks below also show that
  // the runner creates the parent folders of a screenshot.
  runner.setScreenshotDir((dir.path / "shots").string());
  ScenarioResult r =
      runner.runText("t.scn", "start\nscreenshot ru/a.png\nscreenshot " + absolute + "\n");
  EXPECT_TRUE(r.passed()) << joined(r);
  EXPECT_TRUE(fs::exists(dir.path / "shots" / "ru" / "a.png"));
  EXPECT_TRUE(fs::exists(absolute));
}

// The game is not started in these scenarios, so the commands and expectations work on the file
// alone, and passing `store` keeps that file from one run to the next.
TEST_F(ScenarioRunnerTest, PrefsCommandsEditTheStoresFile) {
  TempDir dir;
  std::string store = (dir.path / "prefs.json").string();
  // -2147483648 is the smallest 32-bit int, stored to try the edge of the range and then deleted.
  // The last line is meant to fail: a value stored as the number 3 does not match the text "3".
  ScenarioResult r =
      run("prefs set Level 3\n"
          "prefs set Name \"Ann \\\"A\\\"\"\n"
          "prefs set Gone -2147483648\n"
          "prefs delete Gone\n"
          "expect pref Level 3\n"
          "expect pref Name \"Ann \\\"A\\\"\"\n"
          "expect pref Gone absent\n"
          "expect pref Level \"3\"\n",
          plainScene(), store);
  EXPECT_EQ(r.failures, std::vector<std::string>{"t.scn:8: expected pref Level \"3\", got 3"});
  // Parsing both sides keeps key order and spacing out of the comparison. The deleted key must
  // leave no entry behind in either map.
  nlohmann::json doc = nlohmann::json::parse(readFile(store));
  EXPECT_EQ(doc, nlohmann::json::parse(
                     R"({"version": 1, "ints": {"Level": 3}, "strings": {"Name": "Ann \"A\""}})"));

  // The game reads what another program wrote.
  Prefs game(store);
  game.load();
  EXPECT_EQ(game.getInt("Level"), 3);
  EXPECT_EQ(game.getString("Name"), "Ann \"A\"");

  // "prefs raw" bypasses the JSON format and writes exactly the given characters, with no newline
  // added; this is how other tests produce a damaged store.
  r = run("prefs raw \"{broken\"\n", plainScene(), store);
  EXPECT_TRUE(r.passed()) << joined(r);
  EXPECT_EQ(readFile(store), "{broken");

  // The store still holds "{broken" from the run above, so this also shows that clearing works on
  // a file that does not parse and leaves a valid, empty document.
  r = run("prefs clear\nexpect pref Level absent\n", plainScene(), store);
  EXPECT_TRUE(r.passed()) << joined(r);
  EXPECT_EQ(nlohmann::json::parse(readFile(store)),
            nlohmann::json::parse(R"({"version": 1, "ints": {}, "strings": {}})"));
}

// "expect pref" has two sources: the game's memory while a process runs, the file otherwise. That
// is why the same Level reads 2 before the quit and 5 right after it.
TEST_F(ScenarioRunnerTest, PrefsSeenByTheRunningGameAndByTheFile) {
  // While the game runs, a change to the file is not in its memory; the plain fixture writes
  // nothing, so a quit leaves the file as the other program made it.
  expectPasses(
      "prefs set Level 2\n"
      "start\n"
      "expect pref Level 2\n"
      "prefs set Level 5\n"
      "expect pref Level 2\n"
      "quit\n"
      "expect pref Level 5\n"
      // A file the game cannot read is set aside and the game starts from defaults.
      "prefs raw \"not json\"\n"
      "expect pref Level absent\n"
      "start\n"
      "expect log warning \"prefs\"\n"
      "expect pref Level absent\n",
      plainScene());
}

// After the kill the key is absent because start() had set it in memory alone. The second process
// sets it again, and this time the quit writes it to the file.
TEST_F(ScenarioRunnerTest, KillLosesWhatWasNotFlushedQuitKeepsIt) {
  expectPasses(
      "start\n"
      "expect pref unflushed 7\n"
      "kill\n"
      "expect pref unflushed absent\n"
      "start\n"
      "quit\n"
      "expect pref unflushed 7\n");
  // Commands that need a process report an error when none is running instead of passing silently.
  ScenarioResult r = run("quit\n");
  EXPECT_EQ(r.failures,
            std::vector<std::string>{"t.scn:1: quit: the game is not running (start it first)"});
}

TEST_F(ScenarioRunnerTest, EachScenarioGetsAFreshStoreThatIsRemovedAfterwards) {
  // Ends with 7 saved in the first scenario's store; the second scenario below must then find the
  // key absent, which it could not if the two shared a file.
  expectPasses("start\nquit\nexpect pref unflushed 7\n");
  // Copied before the next run, because the second process's start() overwrites this static with
  // its own path.
  std::string first = gPrefsPath.get();
  expectPasses("expect pref unflushed absent\nstart\n");
  std::string second = gPrefsPath.get();
  EXPECT_NE(first, second);
  // Scenarios must stay away from the place where an installed game keeps a player's real
  // preferences.
  EXPECT_NE(first, Prefs::defaultPath("vexlorn"));
  // The parent is checked and not just the file, since the runner makes a folder per store and has
  // to remove that too.
  EXPECT_FALSE(fs::exists(fs::path(first).parent_path()));
  EXPECT_FALSE(fs::exists(fs::path(second).parent_path()));
}

// The second "start" comes without a quit and stands for a new process within the same scenario.
// Touch counts and markers are back at 0 and loads reads 1, not 2, so the records belong to one
// process and not to the scenario.
TEST_F(ScenarioRunnerTest, ProcessStaticsAndRecordsStartAfresh) {
  expectPasses(
      "start\n"
      "tap Target\n"
      "signal success\n"
      "signal failure\n"
      "signal failure\n"
      "expect static ScenarioProbe.downs 1\n"
      "expect markers success 1\n"
      "expect markers failure 2\n"
      "expect live Success yes\n"
      "start\n"
      "expect static ScenarioProbe.downs 0\n"
      "expect markers failure 0\n"
      "expect loads 1\n");
}

// Drag calls follow the component that took the press, even while the pointer is outside its box.
// The total is 1 + 1 for the taps, 1 + 18 for the drag and 3 for the press with its moves, which
// is 24. A pointer that leaves and comes back before the release still clicks.
TEST_F(ScenarioRunnerTest, PointerOnAColliderReachesItsComponent) {
  expectPasses(
      "start\n"
      "tap Target\n"
      "expect static ScenarioProbe.downs 1\n"
      "expect static ScenarioProbe.clicks 1\n"
      "tap 0,-21\n"  // just below the target's box
      "expect static ScenarioProbe.downs 1\n"
      "tap 9,-19\n"  // inside, near a corner
      "expect static ScenarioProbe.clicks 2\n"
      // A press dragged off the target is no click; a hold is dragged every frame it is held.
      "drag Target 30,30\n"
      "expect static ScenarioProbe.downs 3\n"
      "expect static ScenarioProbe.clicks 2\n"
      "press Target\n"
      "move 30,0\n"
      "move Target\n"
      "release\n"
      "expect static ScenarioProbe.clicks 3\n"
      // Every held frame on the target: two taps (1 each), the drag (its press and 0.3 s of
      // steps at 60 frames a second), the press and its two moves.
      "expect static ScenarioProbe.drags 24\n");
  // Half a second is 30 frames at the default 60 frames a second and 5 frames of 0.1 s, so the
  // count goes from 30 to 35. The press frame is part of the hold and adds no extra drag.
  expectPasses(
      "start\n"
      "hold Target 0.5\n"
      "expect static ScenarioProbe.drags 30\n"
      "expect static ScenarioProbe.clicks 1\n"
      "dt 0.1\n"
      "hold Target 0.5\n"
      "expect static ScenarioProbe.drags 35\n");
}

// Separates two kinds of useless click. A button that a player could see but not press right now
// is logged and passes; a line that can never work, because the element has no Button or nothing
// is wired that way, is a failure.
TEST_F(ScenarioRunnerTest, ClickPressesInterfaceButtonsAsAPlayer) {
  ScenarioResult r =
      run("start\n"
          "click Canvas/Open\n"
          "expect live Canvas/Panel yes\n"
          "click Canvas/Locked\n"  // not interactable: nothing happens, and no failure
          "expect live Canvas/Panel yes\n"
          "expect log info \"Canvas/Locked: not interactable\"\n"
          "click @PanelToggle.Hide()\n"
          "expect live Canvas/Panel no\n"
          "click Canvas/Panel/Close\n"  // no longer live
          "expect log info \"Canvas/Panel/Close: not live\"\n"
          "click @ScenarioProbe.Add(2)\n"
          "tap @ScenarioProbe.Add(3)\n"
          "expect static ScenarioProbe.sum 5\n"
          "tap @PanelToggle.Show()\n"
          "expect live Canvas/Panel yes\n"
          "click Canvas/Title\n"
          "click @ScenarioProbe.Add(4)\n");
  EXPECT_EQ(r.failures, (std::vector<std::string>{"t.scn:16: click: Canvas/Title has no Button",
                                                  "t.scn:17: no interface element is wired to "
                                                  "ScenarioProbe.Add(4)"}));
  // The same buttons on a smaller screen: the interface scales, taps still land.
  expectPasses(
      "device screen 540 1170\n"
      "start\n"
      "tap Canvas/Open\n"
      "expect live Canvas/Panel yes\n"
      "tap Canvas/Panel/Close\n"
      "expect live Canvas/Panel no\n");
}

// Positions match within a small default tolerance (0.004 off passes) or within an explicit third
// number (0.5 off passes with 0.6). Angles compare modulo a full turn, so 30 equals -330. Jar is
// active itself but not live, because its parent Shelf is inactive.
TEST_F(ScenarioRunnerTest, TextsPicturesAndTransforms) {
  expectPasses(
      "start\n"
      "expect text Canvas/Title \"Hello \\\"friend\\\"\"\n"
      "expect text Canvas/Open \"Open\"\n"  // a button's label below it
      "expect fontsize Canvas/Title 60\n"
      "expect fontsize Canvas/Open 48\n"
      "type Canvas/Name \"Bobby Tables\"\n"  // the field takes 8 characters
      "expect text Canvas/Name \"Bobby Ta\"\n"
      "expect sprite World/Apple apple\n"
      "expect sprite Jar none\n"
      "expect sprite Canvas/Panel panel\n"
      "expect position World/Pear -30 -20\n"
      "expect position Pear -30.004 -19.996\n"
      "expect position Pear -30.5 -19.5 0.6\n"
      "expect rotation Pear 30\n"
      "expect rotation Pear -330\n"
      "expect scale Pear 2 2\n"
      "expect active Jar yes\n"
      "expect live Jar no\n"
      "expect active World/Shelf no\n");
}

// The minus sign covers the whole of -1d2h: 26 hours before 2026-03-02 00:00:00 is 2026-02-28
// 22:00:00, February having 28 days that year. The "frames 1" is needed for the probe to write its
// clock static again after the jump.
TEST_F(ScenarioRunnerTest, ClockRunsWithTheFramesAndTimeCommands) {
  expectPasses(
      "clock set 2026-03-01 23:59:59\n"
      "start\n"
      "expect static ScenarioProbe.clock \"2026-03-01_23:59:59\"\n"
      "wait 1\n"
      "expect static ScenarioProbe.clock \"2026-03-02_00:00:00\"\n"
      "clock advance -1d2h\n"
      "frames 1\n"
      "expect static ScenarioProbe.clock \"2026-02-28_22:00:00\"\n"
      "quit\n"
      "wait 1h\n"  // no game: the phone's time passes all the same
      "start\n"
      "expect static ScenarioProbe.clock \"2026-02-28_23:00:00\"\n");
  // None of these lines needs a running game, so arguments are checked before anything else.
  // February 30 has the right shape but is no calendar date, and it is refused, not rolled over
  // into March.
  ScenarioResult r = run("wait soon\ndt 0\nclock set 2026-02-30 10:00:00\nframes -1\n");
  EXPECT_EQ(
      r.failures,
      (std::vector<std::string>{
          "t.scn:1: \"soon\" is not a non-negative duration (1.5, 500ms, 30s, 90m, 12h, 1d, 1d2h)",
          "t.scn:2: dt takes a frame length from 0.0001 to 10 seconds",
          "t.scn:3: \"2026-02-30 10:00:00\" is not a date and time (YYYY-MM-DD HH:MM:SS)",
          "t.scn:4: frames takes a count from 0 to 10000000"}));
}

// The headless providers record what the game asked and answer as the scenario says.
TEST_F(ScenarioRunnerTest, ServicesAnswerAsToldAndRecordWhatWasAsked) {
  // The trailing numbers mark the script lines named in the expected failures below; inserting a
  // line means renumbering both. The first tap finds a video but no interstitial, the second finds
  // both, so video-show reaches 2 and interstitial-show 1.
  ScenarioResult r =
      run("ads video yes\n"
          "start\n"
          "expect url \"https://example.org/probe\"\n"  // 3: nothing opened yet
          "tap Canvas/Ask\n"
          "expect ads init 1\n"
          "expect ads video-show 1\n"
          "expect ads interstitial-load 1\n"
          "expect ads interstitial-show 0\n"
          "expect consent gdpr \"yes\"\n"
          "expect url \"https://example.org/probe\"\n"
          "ads finish\n"
          "expect static ScenarioProbe.rewards 1\n"
          "ads close\n"  // 13: the video is over
          "iap complete \"probe.pack\"\n"
          "expect static ScenarioProbe.bought \"probe.pack\"\n"
          "iap fail \"probe.pack\" UserCancelled\n"
          "expect static ScenarioProbe.bought \"probe.pack UserCancelled\"\n"
          "iap fail \"probe.pack\" Broke\n"  // 18
          "ads interstitial yes\n"
          "tap Canvas/Ask\n"
          "expect ads interstitial-show 1\n"
          "expect ads video-show 2\n"
          "ads close\n"
          "expect static ScenarioProbe.rewards 1\n"
          "expect ads banner 1\n"  // 25
          "expect ads popup 0\n"   // 26
          "start\n"
          "expect ads init 0\n"
          "expect consent gdpr \"yes\"\n"  // 29: a new process sent nothing yet
          "quit\n"
          "iap complete \"probe.pack\"\n");  // 31
  // A wrong count reports the number it found, 0, whereas an address or consent that was not sent
  // reports that there is none. Unknown names are answered with the list of accepted ones.
  std::vector<std::string> want = {
      "t.scn:3: expected url \"https://example.org/probe\", got no address opened",
      "t.scn:13: ads close: no rewarded video is on screen",
      "t.scn:18: \"Broke\" is no purchase failure (Unavailable, UserCancelled, Declined, "
      "UnknownProduct, Pending, Unknown)",
      "t.scn:25: expected ads banner 1, got 0",
      "t.scn:26: no advert action \"popup\" (init, banner, banner-removed, interstitial-load, "
      "interstitial-show, video-show)",
      "t.scn:29: expected consent gdpr \"yes\", got none",
      "t.scn:31: iap complete: the game is not running (start it first)",
  };
  EXPECT_EQ(r.failures, want);
}

// Tilt gives x and y in g, and z follows from a total of 1 g: with x = 0.6, z = -sqrt(1 - 0.36) =
// -0.8, and lying flat it is -1. The pinch ends without a click, so the single click at the end
// comes from lifting finger 0 over the target.
TEST_F(ScenarioRunnerTest, FingersPinchAndTilt) {
  expectPasses(
      "tilt 0.6 0\n"
      "start\n"  // the phone stays tilted across a new process
      "frames 1\n"
      "expect static ScenarioProbe.tiltZ -0.8\n"
      "tilt 0 0\n"
      "frames 1\n"
      "expect static ScenarioProbe.tiltZ -1\n"
      "pinch Target 100 300\n"
      "expect static ScenarioProbe.mostTouches 2\n"
      "expect static ScenarioProbe.spread 300\n"
      "touch 0 down Target\n"  // finger 0 is the pointer
      "touch 1 down Apple\n"
      "touch 2 down Pear\n"
      "expect static ScenarioProbe.mostTouches 3\n"
      "touch 2 cancel\n"
      "touch 1 up\n"
      "touch 0 up\n"
      "expect static ScenarioProbe.clicks 1\n");
  ScenarioResult r = run("start\ntouch 3 up\ntouch 0 down Target\ntouch 0 down Target\n");
  EXPECT_EQ(r.failures,
            (std::vector<std::string>{"t.scn:2: touch 3 up: that finger is not down",
                                      "t.scn:4: touch 0 down: that finger is already down"}));
}

// Values no phone gives and counts that would never end are refused where they are read, and
// a scenario that runs too long in frames fails and stops instead of hanging.
TEST_F(ScenarioRunnerTest, ImpossibleValuesAndEndlessRunsAreRefused) {
  // One script line and a part of the refusal it must produce.
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"tilt 1e300 0", "more than 8 g"},
      {"tilt 0 -9", "more than 8 g"},
      {"device screen 1e29 5", "16384 x 16384"},
      {"dt 1000", "0.0001 to 10 seconds"},
      {"dt 0.000000000000000000000000000000000000000000001",
       "0.0001 to 10 seconds"},  // 0 as a float
      {"dt 0", "0.0001 to 10 seconds"},
      {"frames 9223372036854775807", "from 0 to 10000000"},
      {"wait 99999999999999999999d", "at most 1000 days"},
      {"clock advance 1001d", "at most 1000 days"},
      {"hold Target 2000d", "at most 1000 days"},
  };
  for (const Case& c : cases) {
    // Adds the script line to any failure below, since all cases share the same assertions.
    SCOPED_TRACE(c.line);
    ScenarioResult r =
        run(std::string("start\n") + c.line + "\nexpect static ScenarioProbe.downs 0\n");
    // Ends the test when the count is wrong, because the next lines read failures[0].
    ASSERT_EQ(r.failures.size(), 1u) << joined(r);
    EXPECT_NE(r.failures[0].find("t.scn:2: "), std::string::npos) << r.failures[0];
    EXPECT_NE(r.failures[0].find(c.message), std::string::npos) << r.failures[0];
  }
  // The cap on game time: 4 hours of frames across the scenario's processes, then it stops.
  ScenarioResult r =
      run("dt 10\nstart\nwait 3h\nquit\nstart\nwait 2h\nexpect static ScenarioProbe.downs 5\n");
  ASSERT_EQ(r.failures.size(), 1u) << joined(r);
  EXPECT_NE(r.failures[0].find("t.scn:6: the scenario ran more than 240 minutes of game time"),
            std::string::npos)
      << r.failures[0];
  // Moving the clock is not game time: 3 hours of frames and a jump of 999 days, just under the
  // limit of 1000, stay within the cap.
  expectPasses("dt 10\nstart\nwait 3h\nclock advance 999d\n");
}

// Store folders of runs that were killed (their process is gone) are removed; those of live
// processes stay.
TEST_F(ScenarioRunnerTest, FoldersOfKilledRunsAreRemoved) {
  TempDir temp;
  // A child that exits at once supplies a process id known to be finished. The wait is needed as
  // well: until its parent has collected it, an exited child still exists as a zombie and its id
  // still counts as taken.
  const pid_t dead = ::fork();
  // _exit and not exit: the child shares a copy of the test program's state and must not run its
  // exit handlers or flush its buffered output a second time.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::vector<std::string> gone = {"vexlorn-scenario-" + std::to_string(dead) + "-0",
                                         "vexlorn-scenario-" + std::to_string(dead) + "-12"};
  // Four reasons to keep a folder: its process is this one, its process is the parent, the part
  // after the prefix is no process id, or the prefix is another program's even though the id is
  // dead.
  const std::vector<std::string> kept = {"vexlorn-scenario-" + std::to_string(::getpid()) + "-0",
                                         "vexlorn-scenario-" + std::to_string(::getppid()) + "-3",
                                         "vexlorn-scenario-x-1",
                                         "other-" + std::to_string(dead) + "-0"};
  for (const auto& names : {gone, kept})
    for (const std::string& name : names) {
      // Made first because TempDir::file does not create folders. The file inside means that
      // removal has to work on folders with content.
      fs::create_directories(temp.path / name);
      temp.file(name + "/prefs.json", "{}");
    }
  // The folder to sweep is a parameter, so the test works in its own corner and leaves the
  // system's temporary folder alone.
  removeFoldersOfDeadRuns(temp.path.string());
  for (const std::string& name : gone) EXPECT_FALSE(fs::exists(temp.path / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(temp.path / name)) << name;
}

// The count runs as follows: typing Bobby makes 1, clearing 5 letters makes 6, Мир into the empty
// field makes 7, erasing its 3 letters and typing Ann makes 11, clearing Ann makes 14, and the
// second clear adds nothing. Мир is 6 bytes in UTF-8, so erasing byte by byte would give 14 where
// 11 is expected.
TEST_F(ScenarioRunnerTest, ClearAndReplaceEraseAsAPlayer) {
  // One value change for a typed string, one for every erased character (a Cyrillic letter is
  // one); a replace of an empty field erases nothing.
  expectPasses(
      "start\n"
      "type Canvas/Name \"Bobby\"\n"
      "expect static ScenarioProbe.changes 1\n"
      "clear Canvas/Name\n"
      "expect text Canvas/Name \"\"\n"
      "expect text Canvas/Name/Value \"\"\n"
      "expect static ScenarioProbe.changes 6\n"
      "type Canvas/Name \"Мир\" replace\n"
      "expect static ScenarioProbe.changes 7\n"
      "type Canvas/Name \"Ann\" replace\n"
      "expect text Canvas/Name \"Ann\"\n"
      "expect static ScenarioProbe.changes 11\n"
      "clear Canvas/Name\n"
      "clear Canvas/Name\n"
      "expect static ScenarioProbe.changes 14\n");
  ScenarioResult r =
      run("start\n"
          "type Canvas/Name \"Bobby\"\n"
          "type Canvas/Name \"Ann\" again\n"
          "clear Canvas/Title\n"
          "clear\n"
          "type Canvas/Name \"Ann\"\n"
          "expect text Canvas/Name \"Ann\"\n");
  EXPECT_EQ(r.failures, (std::vector<std::string>{
                            "t.scn:3: usage: type T \"text\" [replace]",
                            "t.scn:4: clear: Canvas/Title has no InputField",
                            "t.scn:5: usage: clear T",
                            "t.scn:7: expected text Canvas/Name \"Ann\", got \"BobbyAnn\"",
                        }));
}

// The fixture's fuses: Fuse/Fuse goes 0.5 s after start, the root Fuse after 1 s; Spare is an
// inactive third ScenarioFuse.
TEST_F(ScenarioRunnerTest, ExistsCountFieldEnabledAndMessagesFollowTheGame) {
  // "count" looks at live objects, "exists" also at inactive ones, and "enabled" at the
  // component's own switch: Spare gives 0, yes and yes. The two waits line up with the fuses'
  // delays, leaving one live fuse after 0.5 s and none after 1 s.
  expectPasses(
      "start\n"
      "expect count Fuse 2\n"
      "expect count Spare 0\n"  // not live
      "expect exists Fuse yes\n"
      "expect exists Spare yes\n"
      "expect exists Fuse/#0 yes\n"
      "expect exists Nothing no\n"
      "expect exists Fuse/Nothing no\n"
      "expect exists ScenarioProbe.targets[1] no\n"
      "expect exists @ScenarioProbe.Add(9) no\n"
      "expect enabled Fuse/Fuse BoxCollider2D no\n"
      "expect enabled Target BoxCollider2D yes\n"
      "expect enabled Spare ScenarioFuse yes\n"  // its own switch, though not live
      "expect field Target ScenarioProbe.key \"unflushed\"\n"
      "expect field Target ScenarioProbe.taps 0\n"
      "expect field Target ScenarioProbe.ready true\n"
      "expect field Target ScenarioProbe.ratio 0.25\n"
      "expect field Fuse/Fuse ScenarioFuse.seconds 0.50\n"
      "expect message Apple Poked 0\n"
      "tap Target\n"
      "tap Target\n"
      "expect field Target ScenarioProbe.taps 2\n"
      "expect message World/Apple \"Poked\" 2\n"
      "expect message Target Poked 0\n"
      "expect message Apple Other 0\n"
      // Of three fuses two are live: the field target names none; then the one live one.
      "wait 0.5\n"
      "expect count Fuse 1\n"
      "expect exists Fuse/#0 no\n"
      "expect position ScenarioFuse.next -30 -20\n"
      "wait 0.5\n"
      "expect count Fuse 0\n"
      "expect exists Fuse no\n"
      "expect exists ScenarioFuse.next no\n");  // the spare alone, and its reference is empty
  ScenarioResult r =
      run("start\n"
          "expect count Fuse 1\n"
          "expect exists Fuse no\n"
          "expect exists Nothing yes\n"
          "expect exists World/#x no\n"
          "expect exists 1,2 no\n"
          "expect exists ScenarioProbe.nothing no\n"
          "expect position ScenarioFuse.next 0 0\n"
          "expect enabled Fuse/Fuse BoxCollider2D yes\n"
          "expect enabled Target Camera yes\n"
          "expect field Target ScenarioProbe.key \"other\"\n"
          "expect field Target ScenarioProbe.ready false\n"
          "expect field Target ScenarioProbe.ratio 0.3\n"
          "expect field Target ScenarioProbe.ready maybe\n"
          "expect field Target ScenarioProbe.badge star\n"
          "expect field Target ScenarioProbe.nope 1\n"
          "expect field Target ScenarioProbe 1\n"
          "expect message Apple Poked 1\n"
          "tap Target\n"
          "expect field Target ScenarioProbe.taps 0\n"
          "expect message Apple Poked 0\n"
          "expect message Pear Poked 1\n");
  EXPECT_EQ(
      r.failures,
      (std::vector<std::string>{
          "t.scn:2: expected count Fuse 1, got 2",
          "t.scn:3: expected exists Fuse no, got yes",
          "t.scn:4: expected exists Nothing yes, got no (no object named \"Nothing\")",
          "t.scn:5: expect exists: \"#x\" in \"World/#x\" is not a child number (#0, #1, ...)",
          "t.scn:6: expect exists: \"1,2\" is a world point, not an object",
          "t.scn:7: expect exists: ScenarioProbe has no field \"nothing\"",
          "t.scn:8: the scene has 3 ScenarioFuse components and 2 live (on Fuse, Fuse/Fuse), not "
          "one",
          "t.scn:9: expected enabled Fuse/Fuse BoxCollider2D yes, got no",
          "t.scn:10: expect enabled: Target has no Camera components",
          "t.scn:11: expected field Target ScenarioProbe.key \"other\", got \"unflushed\"",
          "t.scn:12: expected field Target ScenarioProbe.ready false, got true",
          "t.scn:13: expected field Target ScenarioProbe.ratio 0.3, got 0.25",
          "t.scn:14: ScenarioProbe.ready is a bool: expect true or false, not maybe",
          "t.scn:15: ScenarioProbe.badge is a picture; expect field reads bool, number and text "
          "fields",
          "t.scn:16: ScenarioProbe has no field \"nope\"",
          "t.scn:17: \"ScenarioProbe\" is not Class.field or Class.field[N]",
          "t.scn:18: expected message Poked to Apple 1, got 0",
          "t.scn:20: expected field Target ScenarioProbe.taps 0, got 1",
          "t.scn:21: expected message Poked to Apple 0, got 1",
          "t.scn:22: expected message Poked to Pear 1, got 0",
      }));
}

// The touch dispatcher's messages to the fixture's Pad (a 3D box under the fingers).
TEST_F(ScenarioRunnerTest, TouchMessagesAreCountedByReceiver) {
  // Counts add up over fingers: when finger 1 comes down, finger 0 sends its second OnTouchStay in
  // the same frame. The exit of finger 0 is not yet counted right after the move and has arrived
  // once finger 1 is up and one more frame has run. After the mark, the one OnTouchStay is finger
  // 1's.
  ScenarioResult r =
      run("start\n"
          "touch 0 down Pad\n"
          "expect message Pad OnTouchDown 1\n"
          "touch 0 move Pad\n"
          "expect message Pad OnTouchStay 1\n"
          "touch 1 down Pad\n"
          "expect message Pad OnTouchDown 2\n"
          "expect message Pad OnTouchStay 2\n"
          "mark\n"
          "touch 0 move 0,0\n"  // off the pad; finger 1 stays on it
          "expect message Pad OnTouchExit 0\n"
          "touch 1 up\n"
          "expect message Pad OnTouchUp 1\n"
          "frames 1\n"
          "expect message Pad OnTouchExit 1\n"
          "expect message Pad OnTouchStay since-mark 1\n"
          "expect message Pad OnTouchExit 0\n");
  EXPECT_EQ(r.failures,
            (std::vector<std::string>{"t.scn:17: expected message OnTouchExit to Pad 0, got 1"}));
}

// A mark is a baseline and resets nothing: after it, "since-mark" reads 1 while the plain count
// reads 2. A second mark replaces the first, and a new process has none.
TEST_F(ScenarioRunnerTest, SinceMarkCountsFromTheLastMarkOfThisProcess) {
  ScenarioResult r =
      run("start\n"
          "expect markers success since-mark 0\n"
          "signal success\n"
          "tap Target\n"
          "mark\n"
          "expect markers success since-mark 0\n"
          "expect markers success 1\n"
          "signal success\n"
          "signal failure\n"
          "tap Target\n"
          "expect markers success since-mark 1\n"
          "expect markers failure since-mark 1\n"
          "expect message Apple Poked since-mark 1\n"
          "expect message Apple Poked 2\n"
          "expect loads since-mark 0\n"
          "expect vibrations since-mark 0\n"
          "expect sound tap since-mark 0\n"
          "expect markers success since-mark 2\n"
          "mark\n"
          "expect markers success since-mark 0\n"
          "expect message Apple Poked since-mark 1\n"
          "expect markers success 2\n"
          "expect loads since mark 0\n"
          "start\n"
          "expect loads since-mark 1\n");
  EXPECT_EQ(r.failures,
            (std::vector<std::string>{
                "t.scn:2: expect markers success since-mark: no mark since start (write mark "
                "first)",
                "t.scn:18: expected markers success since the mark 2, got 1",
                "t.scn:21: expected message Poked to Apple since the mark 1, got 0",
                "t.scn:23: usage: expect loads [since-mark] N",
                "t.scn:25: expect loads since-mark: no mark since start (write mark first)",
            }));
}

// Targets resolved on a running scene, each to an object (by path) or to an error.
TEST_F(ScenarioRunnerTest, TargetForms) {
  // The device and audio are declared before the host that is built on them, so they are destroyed
  // after it.
  HeadlessDevice device;
  HeadlessAudio audio;
  GameHost host(device, audio);
  ContentIssues issues;
  // Without content there is no scene to resolve anything in, so the test ends here and prints the
  // load issues.
  ASSERT_TRUE(host.loadContent(probeScene(), issues)) << issues.show();
  TempDir dir;
  // The probe writes a preference in start(), so the host is pointed at a store in the test's own
  // folder.
  host.start((dir.path / "prefs.json").string());
  TargetFinder finder(host.engine());

  // Either `object` holds the path the text must resolve to, or it is null and `error` holds a
  // part of the message. Child numbers start at 0, so World/#1 is Pear, the second child. Of the 4
  // Buttons 3 are live, which is why the two Button cases report different counts.
  struct Case {
    const char* text;
    const char* object;  // path, or nullptr for an error
    const char* error;   // a part of the message
  } cases[] = {
      {"World/Apple", "World/Apple", ""},
      {"Apple", "World/Apple", ""},
      {"Jar", "World/Shelf/Jar", ""},  // inactive objects count
      {"World/Twin", "World/Twin", ""},
      {"World/#1", "World/Pear", ""},
      {"World/Shelf/#0", "World/Shelf/Twin", ""},
      {"ScenarioProbe.target", "World/Apple", ""},
      {"ScenarioProbe.targets[0]", "World/Pear", ""},
      {"ScenarioProbe.target/..", nullptr, "no object \"..\" under \"World/Apple\""},
      {"Camera", "Main Camera", ""},
      {"InputField", "Canvas/Name", ""},
      {"InputField/Value", "Canvas/Name/Value", ""},
      {"@PanelToggle.Show()", "Canvas/Open", ""},
      {"@PanelToggle.Show()/Label", "Canvas/Open/Label", ""},
      {"@PanelToggle.Hide()", "Canvas/Panel/Close", ""},  // the only one, though hidden
      {"@ScenarioProbe.Add(2)", "Canvas/Add2", ""},
      {"@ScenarioProbe.Add(3)", "Canvas/Add3", ""},
      {"Twin", nullptr, "\"Twin\" names 2 objects"},
      {"Nothing", nullptr, "no object named \"Nothing\""},
      {"World/Nope", nullptr, "no object \"Nope\" under \"World\""},
      {"World/#9", nullptr, "\"World\" has no child #9 (it has 4)"},
      {"World/#x", nullptr, "is not a child number"},
      {"World//Apple", nullptr, "an empty step"},
      {"ScenarioProbe.targets[1]", nullptr, "ScenarioProbe.targets[1] refers to nothing"},
      {"ScenarioProbe.targets[5]", nullptr, "has 2 elements, so no [5]"},
      {"ScenarioProbe.target[0]", nullptr, "is an object reference, not a list"},
      {"ScenarioProbe.key", nullptr, "ScenarioProbe.key is a string, not a reference"},
      {"ScenarioProbe.nothing", nullptr, "ScenarioProbe has no field \"nothing\""},
      {"Button", nullptr, "3 live Button components (on Canvas/Open, Canvas/Locked, Canvas/Add2)"},
      {"Button.onClick", nullptr, "the scene has 4 Button components and 3 live"},
      {"ScenarioFuse.next", nullptr, "the scene has 3 ScenarioFuse components and 2 live"},
      {"SpriteRenderer.picture", nullptr, "the scene has 3 SpriteRenderer components"},
      {"Rigidbody2D", nullptr, "no live Rigidbody2D, and no object named \"Rigidbody2D\""},
      {"@ScenarioProbe.Add(4)", nullptr, "no interface element is wired to ScenarioProbe.Add(4)"},
      {"@ScenarioProbe.Add(true)", nullptr, "no interface element is wired"},
      {"@ScenarioProbe.Add(zz)", nullptr, "is not true, false, a number or a quoted string"},
      {"@ScenarioProbe.Add", nullptr, "is not an element target"},
      {"1,x", nullptr, "is not a world point"},
  };
  for (const Case& c : cases) {
    Target t;
    std::string error;
    bool ok = finder.find(c.text, t, error);
    if (c.object) {
      // Has to end the test on failure, because the next line follows t.object.
      ASSERT_TRUE(ok) << c.text << ": " << error;
      EXPECT_EQ(t.object->path(), c.object) << c.text;
    } else {
      EXPECT_FALSE(ok) << c.text;
      // Compares a part of the message, so the table can leave out wording that its case is not
      // about.
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }

  // Screen points: a world collider's centre, an interface rectangle's centre, a world
  // position, a world point. The camera shows 160 units over 2340 pixels, centred on the origin.
  const float upp = 160.0f / 2340;
  // Puts the world origin at the middle of a 1080 x 2340 screen, (540, 1170), and flips y, which
  // grows upwards in the world and downwards on the screen. The point (20, 40) becomes (540 +
  // 292.5, 1170 - 585) = (832.5, 585).
  auto screen = [&](float x, float y) { return Vec2{540 + x / upp, 1170 - y / upp}; };
  // Pear is turned by 30 degrees and scaled by 2, so its collider offset (2, 0) becomes 4 units
  // long and turns to about (3.46, 2). Its centre is then near (-26.54, -18), not at the object's
  // position (-30, -20).
  const float c30 = std::cos(30 * kDegToRad), s30 = std::sin(30 * kDegToRad);
  struct PointCase {
    const char* text;
    Vec2 at;
  } points[] = {
      {"World/Apple", screen(20, 40)},
      {"Pear", screen(-30 + 4 * c30, -20 + 4 * s30)},  // offset (2, 0), turned and scaled
      {"World/Twin", screen(0, -60)},
      {"12.5,-3", screen(12.5f, -3)},
      {"Canvas/Open", {540, 1170 + 600}},
      {"Canvas/Tile", {540 + 300, 1170 - 600}},  // a collider on the interface: its rectangle
      {"@ScenarioProbe.Add(2)", {540 - 300, 1170 + 300}},
  };
  for (const PointCase& p : points) {
    Target t;
    Vec2 at;
    std::string error;
    // Both steps must succeed before `at` means anything: first the text resolves to a target,
    // then the target to a pixel.
    ASSERT_TRUE(finder.find(p.text, t, error)) << p.text << ": " << error;
    ASSERT_TRUE(finder.screenPoint(t, at, error)) << p.text << ": " << error;
    // A hundredth of a pixel leaves room for float rounding and is still far finer than any
    // difference a touch could notice.
    EXPECT_NEAR(at.x, p.at.x, 0.01) << p.text;
    EXPECT_NEAR(at.y, p.at.y, 0.01) << p.text;
  }
  // Quitting saves the probe's preference, so it happens while the temporary folder still exists;
  // `dir` is destroyed when the test returns.
  host.quit();
}

// The content check: the registered classes no content file uses are one warning, not a failure;
// content that does not load gets no such list.
TEST(ContentCheck, UnusedClassesAreAWarningThatDoesNotFail) {
  std::ostringstream out;
  // The return value is 0 although a warning is printed: unused classes are worth telling about
  // but do not fail the check.
  EXPECT_EQ(checkContent(plainScene(), out), 0) << out.str();
  const std::string prefix =
      "Game.scene.json: warning: registered component classes that no content file uses: ";
  std::istringstream lines(out.str());
  std::vector<std::string> unused;
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 can match at the start of the line alone, so this skips the lines that
    // do not begin with the prefix.
    if (line.rfind(prefix, 0) != 0) continue;
    // The rest of the line is a list separated by commas. Splitting at the comma leaves a space in
    // front of the later names, which is stripped before they are stored.
    std::istringstream list(line.substr(prefix.size()));
    for (std::string name; std::getline(list, name, ',');)
      unused.push_back(name.substr(name.find_first_not_of(' ')));
  }
  // Compares whole names. Searching the raw output for "Lot" would also match any longer name that
  // contains it.
  auto has = [&](const char* name) {
    return std::find(unused.begin(), unused.end(), name) != unused.end();
  };
  // The fixture carries a panel toggle and interface parts, no answer taps and no probe.
  EXPECT_TRUE(has("Lot")) << out.str();
  EXPECT_TRUE(has("ScenarioProbe")) << out.str();
  EXPECT_FALSE(has("PanelToggle")) << out.str();
  EXPECT_FALSE(has("Button")) << out.str();

  TempDir broken;
  // The scene lists a content file that is not in the folder, so loading fails.
  broken.file("Game.scene.json", R"({"name": "Game", "files": ["missing.json"]})");
  std::ostringstream brokenOut;
  EXPECT_EQ(checkContent(broken.path.string(), brokenOut), 1);
  // When content did not load, the classes it uses are unknown and a list of unused ones would be
  // misleading; its wording must therefore not appear in the output.
  EXPECT_EQ(brokenOut.str().find("no content file uses"), std::string::npos) << brokenOut.str();
}

}  // namespace
}  // namespace vx
