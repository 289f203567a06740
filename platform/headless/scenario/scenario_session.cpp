/*
 * Runs a scenario line by line against a game inside this process: runLine splits a line, dispatch
 * picks the handler, and the handler resolves its words before it acts on the host, the device or
 * the store file. A failure is recorded under the scenario's name and line number, and later lines
 * still run. Game time passes through frame(), which sets stopped_ when the time limit is passed
 * or late content has errors; from then on lines are skipped. cmdStart clears what belongs to one
 * process, while the store file, language, screen, tilt and frame length carry over from start to
 * start.
 */
#include "platform/headless/scenario/scenario_session.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <cmath>
#include <exception>
#include <filesystem>
#include <vector>

#include "engine/core/log.h"
#include "platform/headless/scenario/screenshot.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// Accepts digits only and at most nine of them, so stol can neither throw nor overflow: 999999999
// fits in 32 bits. 0 is refused because kill() takes it to mean the caller's own process group,
// not a process.
bool parseWholePid(const std::string& text, long& out) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::stol(text);
  return out > 0;
}

// Folder names are this prefix, the process id, a dash and a counter, such as 4711-0 after the
// prefix. The sweep of old folders reads the id back out of the name, so the two must keep the
// same form.
const std::string kTempPrefix = "vexlorn-scenario-";

// A folder of its own for one scenario's store file.
std::string makeTempDir() {
  // Keeps sessions within one process apart; atomic, so that sessions made on different threads
  // also get different numbers.
  static std::atomic<int> counter{0};
  // The comma expression runs the sweep as part of initialising a static, so it happens once per
  // process, on the first call, before any folder of this process exists.
  static const bool swept = (removeFoldersOfDeadRuns(fs::temp_directory_path().string()), true);
  (void)swept;
  fs::path dir = fs::temp_directory_path() /
                 (kTempPrefix + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::error_code ec;
  // A dead process may have had the same id as this one. The sweep skips the current id, so its
  // leftover folder is emptied here, and the scenario does not meet an old store.
  fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return dir.string();
}

}  // namespace

void removeFoldersOfDeadRuns(const std::string& temp) {
  std::error_code ec;
  // Paths are gathered first and removed after the loop, because it is unspecified whether a
  // directory iterator sees changes made while it runs.
  std::vector<fs::path> gone;
  // The error_code forms do not throw: a temp folder that cannot be read just ends the loop.
  for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test.
    if (name.rfind(kTempPrefix, 0) != 0) continue;
    const std::string rest = name.substr(kTempPrefix.size());
    const size_t dash = rest.find('-');
    // Without a dash, or with nothing before it, the name holds no process id and the folder is
    // left alone.
    if (dash == 0 || dash == std::string::npos) continue;
    long pid = 0;
    // This process's own folders may belong to a session that is still open.
    if (!parseWholePid(rest.substr(0, dash), pid) || pid == getpid()) continue;
    // No such process (a process of another user answers EPERM: alive).
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) gone.push_back(it->path());
  }
  for (const fs::path& p : gone) fs::remove_all(p, ec);
}

// Members are initialised in the order the class declares them, whatever the order here. host_
// must therefore come before targets_, and tempDir_ before prefsFile_, which builds its path from
// it. A caller who gives prefsPath keeps ownership of that file: tempDir_ stays empty and the
// destructor deletes nothing.
ScenarioSession::ScenarioSession(std::string name, const std::string& contentDir,
                                 const std::string& prefsPath, std::ostream* out)
    : name_(std::move(name)),
      out_(out),
      host_(device_, audio_, services_.services()),
      targets_(host_.engine()),
      tempDir_(prefsPath.empty() ? makeTempDir() : std::string()),
      prefsFile_(prefsPath.empty() ? (fs::path(tempDir_) / "prefs.json").string() : prefsPath) {
  result_.name = name_;
  // The phone has run the game before: its first-start notice is closed, so a scenario meets the
  // game's screens, not the age question (a first-start scenario clears the store or deletes
  // "firstEntry").
  if (prefsPath.empty()) {
    std::string error;
    if (!prefsFile_.setInt("firstEntry", 1, error)) contentError_ = error;
  }
  ContentIssues issues;
  // A content failure is not thrown. The session still exists with contentOk_ unset, and cmdStart
  // reports contentError_ on the scenario's own line.
  if (contentDir.empty()) {
    contentError_ = "no content folder (give --content DIR)";
  } else if (host_.loadContent(contentDir, issues)) {
    contentOk_ = true;
  } else {
    contentError_ = "the content in " + contentDir + " did not load: ";
    const auto& all = issues.all();
    // Shows the first three errors and passes over issues that are not errors. Five errors read as
    // "a; b; c; and 2 more"; `shown` counts printed errors, not list positions, so the first gets
    // no separator.
    for (size_t i = 0, shown = 0; i < all.size() && shown < 3; ++i)
      if (all[i].error) contentError_ += (shown++ ? "; " : "") + all[i].show();
    if (issues.errorCount() > 3)
      contentError_ += "; and " + std::to_string(issues.errorCount() - 3) + " more";
  }
  // The hook already installed is kept and called first, so counting spawns adds to its work
  // instead of replacing it. The new hooks capture `this`, so the session must stay at one address
  // while the engine can call them.
  auto before = host_.engine().onSpawn;
  host_.engine().onSpawn = [this, before](GameObject& original, GameObject& copy) {
    if (before) before(original, copy);
    countSpawn(original);
  };
  host_.engine().onMessage = [this](GameObject& receiver, std::string_view method) {
    // A weak pointer records the receiver without keeping a destroyed object alive. The method
    // name is copied because a string_view owns no text and may not outlast the call.
    messages_.push_back({receiver.weak_from_this(), std::string(method)});
  };
}

ScenarioSession::~ScenarioSession() {
  // The game ends before its store folder is deleted, not the other way round.
  finish();
  if (!tempDir_.empty()) {
    std::error_code ec;
    fs::remove_all(tempDir_, ec);
  }
}

void ScenarioSession::finish() {
  // Does nothing when no game is running, so the destructor can call it whether or not the
  // scenario quit its game.
  if (host_.running()) host_.quit();
}

// ---- reporting ----

void ScenarioSession::fail(const std::string& message) {
  // For example "shop:12: release: the pointer is not pressed". The number is the one runLine
  // stored, so each message points at the line being run.
  std::string line = name_ + ":" + std::to_string(line_) + ": " + message;
  // endl flushes, so the message is out even if the process dies in a later step.
  if (out_) *out_ << line << std::endl;
  result_.failures.push_back(std::move(line));
}

void ScenarioSession::expectFailed(const std::string& what, const std::string& want,
                                   const std::string& got) {
  // Callers add any quotes themselves: "ads init", "2" and "1" give "expected ads init 2, got 1".
  fail("expected " + what + " " + want + ", got " + got);
}

// The bounds include the command word: 2, 2 means exactly one argument. Handlers call this before
// reading w[1] and beyond, which keeps those reads in range.
bool ScenarioSession::usage(const Words& w, size_t min, size_t max, const char* form) {
  if (w.size() >= min && w.size() <= max) return true;
  fail(std::string("usage: ") + form);
  return false;
}

bool ScenarioSession::needProcess(const char* what) {
  if (host_.running()) return true;
  fail(std::string(what) + ": the game is not running (start it first)");
  return false;
}

// ---- lines ----

void ScenarioSession::runLine(int number, const std::string& line) {
  // Set before anything can fail, because fail() takes the number from here.
  line_ = number;
  if (stopped_) return;
  Words words;
  std::string error;
  if (!splitWords(line, words, error)) {
    fail(error);
    return;
  }
  if (words.empty()) return;
  // An exception from a handler fails that line alone; the session goes on with the next.
  try {
    dispatch(words);
  } catch (const std::exception& e) {
    fail("the command failed: " + std::string(e.what()));
  } catch (...) {
    fail("the command failed with an unknown error");
  }
}

void ScenarioSession::dispatch(const Words& w) {
  using Handler = void (ScenarioSession::*)(const Words&);
  // Built once and shared by all sessions. Handlers are member pointers, so each is called on the
  // session that runs the line.
  static const std::map<std::string, Handler> commands = {
      {"device", &ScenarioSession::cmdDevice},
      {"clock", &ScenarioSession::cmdClock},
      {"prefs", &ScenarioSession::cmdPrefs},
      {"start", &ScenarioSession::cmdStart},
      {"quit", &ScenarioSession::cmdQuit},
      {"kill", &ScenarioSession::cmdKill},
      {"frames", &ScenarioSession::cmdFrames},
      {"wait", &ScenarioSession::cmdWait},
      {"dt", &ScenarioSession::cmdDt},
      {"tap", &ScenarioSession::cmdTap},
      {"press", &ScenarioSession::cmdPress},
      {"move", &ScenarioSession::cmdMove},
      {"release", &ScenarioSession::cmdRelease},
      {"hold", &ScenarioSession::cmdHold},
      {"drag", &ScenarioSession::cmdDrag},
      {"touch", &ScenarioSession::cmdTouch},
      {"pinch", &ScenarioSession::cmdPinch},
      {"tilt", &ScenarioSession::cmdTilt},
      {"click", &ScenarioSession::cmdClick},
      {"type", &ScenarioSession::cmdType},
      {"clear", &ScenarioSession::cmdClear},
      {"mark", &ScenarioSession::cmdMark},
      {"signal", &ScenarioSession::cmdSignal},
      {"ads", &ScenarioSession::cmdAds},
      {"iap", &ScenarioSession::cmdIap},
      {"expect", &ScenarioSession::cmdExpect},
      {"screenshot", &ScenarioSession::cmdScreenshot},
  };
  const std::string& name = w[0].text;
  // A quoted first word is never a command, even if its text matches one.
  if (!w[0].quoted) {
    if (auto it = commands.find(name); it != commands.end()) {
      (this->*(it->second))(w);
      return;
    }
  }
  fail("unknown command \"" + name + "\"");
}

// ---- values ----

bool ScenarioSession::duration(const Word& w, double& seconds, bool allowNegative) {
  // Only callers that pass allowNegative get a value below 0; here that is the clock, which may go
  // back.
  if (!w.quoted && parseDuration(w.text, seconds) && (allowNegative || seconds >= 0)) {
    // The absolute value bounds negative durations as well.
    if (std::fabs(seconds) <= kMaxDuration) return true;
    fail("\"" + w.text + "\" is longer than a scenario can wait (at most 1000 days)");
    return false;
  }
  fail("\"" + w.text + "\" is not a" + (allowNegative ? "" : " non-negative") +
       " duration (1.5, 500ms, 30s, 90m, 12h, 1d, 1d2h)");
  return false;
}

bool ScenarioSession::number(const Word& w, double& out) {
  if (!w.quoted && parseNumber(w.text, out)) return true;
  fail("\"" + w.text + "\" is not a number");
  return false;
}

bool ScenarioSession::integer(const Word& w, long long& out) {
  if (!w.quoted && parseInt(w.text, out)) return true;
  fail("\"" + w.text + "\" is not a whole number");
  return false;
}

// Reports the lookup error itself, so a caller needs only to return on false. Quotes around the
// target make no difference: only its text is used.
bool ScenarioSession::objectOf(const Word& target, GameObject*& out) {
  std::string error;
  if (targets_.findObject(target.text, out, error)) return true;
  fail(error);
  return false;
}

bool ScenarioSession::pointOf(const Word& target, Vec2& out) {
  Target t;
  std::string error;
  // Two steps can fail, finding the target and placing it on the screen, and either one fills the
  // same error. The point is where the target is now; a caller that runs frames afterwards keeps
  // the old one.
  if (targets_.find(target.text, t, error) && targets_.screenPoint(t, out, error)) return true;
  fail(error);
  return false;
}

// ---- time ----

void ScenarioSession::frame() {
  if (stopped_) return;
  // Added up over the whole scenario: cmdStart does not set it back, so restarting the game gains
  // no more time. Clock changes made by other commands do not count.
  gameTime_ += dt_;
  // Tested before anything advances, so the frame that would pass the limit is not run.
  if (gameTime_ > kMaxGameTime) {
    // A scenario that waits for something that never comes must still end.
    stopped_ = true;
    fail("the scenario ran more than " + std::to_string(static_cast<int>(kMaxGameTime / 60)) +
         " minutes of game time; it stops here");
    return;
  }
  // The phone's clock and the sounds run in real time, whatever the game's time scale.
  device_.advanceClock(dt_);
  // The clock and the sounds move before the game's frame, so the game sees the time and sound
  // state of the frame it is in.
  audio_.advance(dt_);
  host_.frame(dt_);
  failOnLateContent();
}

void ScenarioSession::failOnLateContent() {
  // A level file built after the start that has errors stops the game, as at the start.
  if (stopped_ || host_.contentError().empty()) return;
  // Set before reporting, and tested on entry, so the error is reported once and the remaining
  // lines are skipped.
  stopped_ = true;
  fail("the content built after the start has errors: " + host_.contentError());
}

void ScenarioSession::runFor(double seconds) {
  if (!host_.running()) {
    // No game to run frames: the time passes on the phone only.
    device_.advanceClock(seconds);
    return;
  }
  // Frames of dt until that much unscaled time has passed (a fraction of a frame rounds up).
  const double eps = 1e-9;
  // With a dt of 0.25, waiting 0.6 s runs 3 frames, as the third starts at 0.5. eps keeps a sum
  // that is a hair short of the target through rounding from costing an extra frame. The loop also
  // ends early if the game quits by itself or the scenario stops.
  for (double elapsed = 0; elapsed + eps < seconds && host_.running() && !stopped_; elapsed += dt_)
    frame();
}

void ScenarioSession::cmdFrames(const Words& w) {
  if (!usage(w, 2, 2, "frames N")) return;
  long long n;
  if (!integer(w[1], n)) return;
  if (n < 0 || n > kMaxFrames) {
    fail("frames takes a count from 0 to " + std::to_string(kMaxFrames));
    return;
  }
  if (!host_.running()) {
    // Without a game the frames become plain clock time: 40 frames at a dt of 0.25 move the phone
    // on by 10 s.
    device_.advanceClock(static_cast<double>(n) * dt_);
    return;
  }
  for (long long i = 0; i < n && !stopped_; ++i) frame();
}

void ScenarioSession::cmdWait(const Words& w) {
  if (!usage(w, 2, 2, "wait DURATION")) return;
  double s;
  if (duration(w[1], s, false)) runFor(s);
}

void ScenarioSession::cmdDt(const Words& w) {
  if (!usage(w, 2, 2, "dt SECONDS")) return;
  double s;
  if (!duration(w[1], s, false)) return;
  // A length that rounds to 0 as a float would make every wait endless.
  if (!(static_cast<float>(s) >= kMinDt && s <= kMaxDt)) {
    fail("dt takes a frame length from 0.0001 to 10 seconds");
    return;
  }
  // Holds for the rest of the scenario, across starts, and changes how many frames a duration
  // takes: 1 s is 4 frames at 0.25 and 2 at 0.5. Frame counts given to frames stay the same but
  // cover a different time.
  dt_ = static_cast<float>(s);
}

// ---- device ----

void ScenarioSession::cmdDevice(const Words& w) {
  if (w.size() >= 2 && w[1].text == "language") {
    if (!usage(w, 3, 3, "device language CODE")) return;
    // Kept in the session and copied to the device by cmdStart, so a running game does not see the
    // change. The screen size works the same way.
    language_ = w[2].text;
    return;
  }
  if (w.size() >= 2 && w[1].text == "screen") {
    if (!usage(w, 4, 4, "device screen W H")) return;
    double width, height;
    if (!number(w[2], width) || !number(w[3], height)) return;
    if (width < 1 || height < 1 || width > kMaxScreen || height > kMaxScreen) {
      fail("a screen is from 1 x 1 to 16384 x 16384 pixels");
      return;
    }
    screen_ = {static_cast<float>(width), static_cast<float>(height)};
    return;
  }
  if (w.size() >= 2 && w[1].text == "cache") {
    if (!usage(w, 3, 3, "device cache writable|read-only")) return;
    if (w[2].text != "writable" && w[2].text != "read-only") {
      fail("device cache takes writable or read-only, not " + w[2].text);
      return;
    }
    // Written to the device directly, so unlike language and screen it applies at once, even to a
    // running game.
    device_.cacheReadOnly = w[2].text == "read-only";
    return;
  }
  fail("usage: device language CODE | device screen W H | device cache writable|read-only");
}

void ScenarioSession::cmdClock(const Words& w) {
  if (w.size() >= 2 && w[1].text == "set") {
    if (!usage(w, 4, 4, "clock set YYYY-MM-DD HH:MM:SS")) return;
    LocalDateTime t;
    if (!parseDateTime(w[2].text, w[3].text, t)) {
      fail("\"" + w[2].text + " " + w[3].text + "\" is not a date and time (YYYY-MM-DD HH:MM:SS)");
      return;
    }
    device_.setClock(t);
    return;
  }
  if (w.size() >= 2 && w[1].text == "advance") {
    if (!usage(w, 3, 3, "clock advance DURATION")) return;
    double s;
    // Negative durations are allowed: -1d sets the clock back a day. No frame runs, so a running
    // game meets the jump in its next one.
    if (duration(w[2], s, true)) device_.advanceClock(s);
    return;
  }
  fail("usage: clock set YYYY-MM-DD HH:MM:SS | clock advance DURATION");
}

// ---- the store's file ----

void ScenarioSession::cmdPrefs(const Words& w) {
  const std::string sub = w.size() >= 2 ? w[1].text : "";
  std::string error;
  bool ok = true;
  if (sub == "clear") {
    if (!usage(w, 2, 2, "prefs clear")) return;
    ok = prefsFile_.clear(error);
  } else if (sub == "delete") {
    if (!usage(w, 3, 3, "prefs delete KEY")) return;
    ok = prefsFile_.remove(w[2].text, error);
  } else if (sub == "set") {
    if (!usage(w, 4, 4, "prefs set KEY 5 | prefs set KEY \"text\"")) return;
    // The quotes choose the type: 5 is stored as an integer and "5" as a string.
    if (w[3].quoted) {
      ok = prefsFile_.setString(w[2].text, w[3].text, error);
    } else {
      long long n;
      // Parsed into a wider type first, so a value such as 2147483648 is refused instead of
      // wrapping round in the cast.
      if (!parseInt(w[3].text, n) || n < INT32_MIN || n > INT32_MAX) {
        fail("prefs set takes a 32-bit integer or a quoted string, not " + w[3].text);
        return;
      }
      ok = prefsFile_.setInt(w[2].text, static_cast<int32_t>(n), error);
    }
  } else if (sub == "raw") {
    if (!usage(w, 3, 3, "prefs raw \"bytes\"")) return;
    ok = prefsFile_.writeRaw(w[2].text, error);
  } else {
    fail("usage: prefs clear | prefs delete KEY | prefs set KEY VALUE | prefs raw \"bytes\"");
    return;
  }
  // One report for all the forms above, whose store calls return false and fill `error`.
  if (!ok) fail(error);
}

// ---- the process ----

void ScenarioSession::cmdStart(const Words& w) {
  if (!usage(w, 1, 1, "start")) return;
  if (!contentOk_) {
    fail(contentError_);
    return;
  }
  // A game still running is killed, not quit, so starting twice in a row stands for a process that
  // ended without notice.
  if (host_.running()) host_.kill();
  // All records are cleared before the new process runs, so that what it does in its first frame
  // is counted.
  device_.resetRecords();
  services_.resetRecords();
  // Changes given by the device command since the last start take effect here.
  device_.language = language_;
  device_.screen = screen_;
  audio_.resetRecords();
  Log::clear();
  successMarkers_ = failureMarkers_ = 0;
  messages_.clear();
  mark_ = Mark{};
  // A finger or pointer held in the old process is not held in the new one: without this a press
  // after a restart would be refused.
  pointerHeld_ = false;
  fingers_.clear();
  // The first frame of the new process.
  device_.advanceClock(dt_);
  audio_.advance(dt_);
  host_.start(prefsFile_.path(), dt_);
  failOnLateContent();
  // The tilt belongs to the phone, not the process, so the last reading is given again after each
  // start.
  if (tilt_) host_.engine().input().setAcceleration(*tilt_);
}

void ScenarioSession::cmdQuit(const Words& w) {
  if (!usage(w, 1, 1, "quit") || !needProcess("quit")) return;
  host_.quit();
}

void ScenarioSession::cmdKill(const Words& w) {
  if (!usage(w, 1, 1, "kill") || !needProcess("kill")) return;
  host_.kill();
}

// ---- outcome markers ----

void ScenarioSession::countSpawn(GameObject& original) {
  const SceneDef* def = host_.engine().scene(GameHost::kSceneName);
  if (!def) return;
  // Compares addresses, not names: only a copy made from the scene's own template counts, not one
  // made from another object of the same name.
  auto is = [&](const char* name) {
    auto it = def->templates.find(name);
    return it != def->templates.end() && it->second.get() == &original;
  };
  if (is("Success")) ++successMarkers_;
  if (is("Failure")) ++failureMarkers_;
}

void ScenarioSession::cmdSignal(const Words& w) {
  if (!usage(w, 2, 2, "signal success | signal failure") || !needProcess("signal")) return;
  const char* name = w[1].text == "success"   ? "Success"
                     : w[1].text == "failure" ? "Failure"
                                              : nullptr;
  if (!name) {
    fail("usage: signal success | signal failure");
    return;
  }
  GameObject* original = nullptr;
  // Both the scene and the template can be missing; either leaves `original` null and is reported
  // below. Nothing is added to the marker counts here: that is left to countSpawn, which the
  // onSpawn hook calls.
  if (const SceneDef* def = host_.engine().scene(GameHost::kSceneName))
    if (auto it = def->templates.find(name); it != def->templates.end())
      original = it->second.get();
  if (!original) {
    fail(std::string("the scene has no template \"") + name + "\"");
    return;
  }
  // As a level script does: a copy at the origin, no turn, no parent.
  host_.engine().instantiate(*original, Vec3{0, 0, 0}, 0, nullptr);
}

void ScenarioSession::cmdMark(const Words& w) {
  if (!usage(w, 1, 1, "mark") || !needProcess("mark")) return;
  // Stores the present totals and resets nothing, so counts from the start and from the mark are
  // both available: 5 sounds at the mark and 7 later means 2 since. A new start discards the mark.
  mark_.set = true;
  mark_.success = successMarkers_;
  mark_.failure = failureMarkers_;
  mark_.loads = host_.engine().sceneLoads();
  mark_.vibrations = device_.vibrations;
  mark_.sounds = audio_.started.size();
  mark_.messages = messages_.size();
}

void ScenarioSession::cmdScreenshot(const Words& w) {
  if (!usage(w, 2, 2, "screenshot FILE") || !needProcess("screenshot")) return;
  std::string error;
  fs::path file(w[1].text);
  // With a screenshot folder of out, a.png becomes out/a.png. An absolute path is used as given,
  // and so is a relative one when no folder is set.
  if (file.is_relative() && !screenshotDir_.empty()) file = fs::path(screenshotDir_) / file;
  // No frame runs first, so the picture shows the state the last command left.
  if (!captureScreenshot(host_.engine(), file.string(), error)) fail("screenshot: " + error);
}

}  // namespace vx
