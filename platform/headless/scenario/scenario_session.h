// One scenario file played from its first line to its last: a phone (device, sound output), the
// game on it (the host), the store's file, and what the checks compare against. Inside the
// scenario runner only.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_services.h"
#include "platform/headless/scenario/prefs_file.h"
#include "platform/headless/scenario/scenario.h"
#include "platform/headless/scenario/scenario_target.h"
#include "platform/headless/scenario/scenario_words.h"
#include "platform/host/game_host.h"

namespace vx {

class InputField;

class ScenarioSession {
 public:
  ScenarioSession(std::string name, const std::string& contentDir, const std::string& prefsPath,
                  std::ostream* out);
  ~ScenarioSession();
  ScenarioSession(const ScenarioSession&) = delete;
  ScenarioSession& operator=(const ScenarioSession&) = delete;

  void runLine(int number, const std::string& line);
  void setScreenshotDir(std::string dir) { screenshotDir_ = std::move(dir); }
  // Ends the game if it still runs (normally, as a player closing it).
  void finish();
  ScenarioResult& result() { return result_; }
  // For drivers that play generated lines and look at the game between them (the monkey test).
  GameHost& host() { return host_; }
  const std::string& prefsPath() const { return prefsFile_.path(); }

 private:
  using Words = std::vector<Word>;

  // Reporting.
  void fail(const std::string& message);
  void expectFailed(const std::string& what, const std::string& want, const std::string& got);
  bool usage(const Words& w, size_t min, size_t max, const char* form);
  bool needProcess(const char* what);

  void dispatch(const Words& w);

  // Process and device (scenario_session.cpp).
  void cmdDevice(const Words& w);
  void cmdClock(const Words& w);
  void cmdPrefs(const Words& w);
  void cmdStart(const Words& w);
  void cmdQuit(const Words& w);
  void cmdKill(const Words& w);
  void cmdFrames(const Words& w);
  void cmdWait(const Words& w);
  void cmdDt(const Words& w);
  void cmdSignal(const Words& w);
  void cmdScreenshot(const Words& w);
  void cmdMark(const Words& w);

  // The service providers' answers and records (scenario_services.cpp).
  void cmdAds(const Words& w);
  void cmdIap(const Words& w);
  void expectAds(const Words& w);
  void expectConsent(const Words& w);
  void expectUrl(const Words& w);
  void expectIap(const Words& w);

  // Input (scenario_input.cpp).
  void cmdTap(const Words& w);
  void cmdPress(const Words& w);
  void cmdMove(const Words& w);
  void cmdRelease(const Words& w);
  void cmdHold(const Words& w);
  void cmdDrag(const Words& w);
  void cmdTouch(const Words& w);
  void cmdPinch(const Words& w);
  void cmdTilt(const Words& w);
  void cmdClick(const Words& w);
  void cmdType(const Words& w);
  void cmdClear(const Words& w);
  bool fieldOf(const Word& target, const char* command, InputField*& out);

  // Checks (scenario_checks.cpp).
  void cmdExpect(const Words& w);
  void expectPref(const Words& w);
  void expectStatic(const Words& w);
  void expectLive(const Words& w, bool own);
  void expectText(const Words& w, bool fontSize);
  void expectSprite(const Words& w);
  void expectMarkers(const Words& w);
  // The count at w[at] ("N", or "since-mark N") against what happened since start (and, for
  // since-mark, what had happened at the mark).
  void expectCount(const Words& w, size_t at, const std::string& what, long long sinceStart,
                   long long atMark);
  void expectExists(const Words& w);
  void expectNamed(const Words& w);
  void expectMessage(const Words& w);
  // T's one component of that class; false (and a failure) when it has none or several.
  bool componentOf(const Word& target, const std::string& cls, const char* form, Component*& out);
  void expectField(const Words& w);
  void expectEnabled(const Words& w);
  void expectNumber(const Words& w, const char* what, double actual);
  void expectLog(const Words& w, bool present);
  void expectTransform(const Words& w);
  void expectFile(const Words& w);
  void expectPng(const Words& w);
  void expectShare(const Words& w);
  void expectShares(const Words& w);
  void expectSound(const Words& w);

  // Time.
  void failOnLateContent();
  void frame();
  void runFor(double seconds);
  // A target's screen point; false (and a failure) when it names nothing.
  bool pointOf(const Word& target, Vec2& out);
  bool objectOf(const Word& target, GameObject*& out);
  bool duration(const Word& w, double& seconds, bool allowNegative);
  bool number(const Word& w, double& out);
  bool integer(const Word& w, long long& out);

  void countSpawn(GameObject& original);

  std::string name_;
  int line_ = 0;
  std::ostream* out_;
  ScenarioResult result_;

  HeadlessDevice device_;
  HeadlessAudio audio_;
  RecordingServices services_;
  GameHost host_;
  bool contentOk_ = false;
  std::string contentError_;
  TargetFinder targets_;

  std::string tempDir_;  // removed at the end when the store's file is ours
  std::string screenshotDir_;
  PrefsFile prefsFile_;

  // What no phone gives and no scenario needs; each is a failed check.
  static constexpr double kMaxDuration = 1000.0 * 86400;  // a wait, hold or clock step
  static constexpr long long kMaxFrames = 10'000'000;     // one frames command
  static constexpr float kMinDt = 0.0001f;
  static constexpr double kMaxDt = 10;
  static constexpr double kMaxScreen = 16384;
  // Game time one scenario may run in frames, all its processes together; past it the scenario
  // fails and stops.
  static constexpr double kMaxGameTime = 4 * 3600;
  double gameTime_ = 0;
  bool stopped_ = false;

  float dt_ = 1.0f / 60;
  std::string language_ = "en";
  Vec2 screen_{1080, 2340};
  std::optional<Vec3> tilt_;
  // The pointer and fingers as the scenario holds them.
  bool pointerHeld_ = false;
  Vec2 pointer_{};
  std::map<int, Vec2> fingers_;
  int successMarkers_ = 0, failureMarkers_ = 0;
  // Every message that reached a live object since start, in order.
  struct Message {
    std::weak_ptr<GameObject> receiver;
    std::string method;
  };
  std::vector<Message> messages_;
  // The counts when `mark` was last written in this process.
  struct Mark {
    bool set = false;
    int success = 0, failure = 0, loads = 0, vibrations = 0;
    size_t sounds = 0, messages = 0;
  };
  Mark mark_;
};

}  // namespace vx
