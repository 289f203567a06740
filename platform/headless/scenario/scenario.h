// The scenario runner: plays scenario files (tests/scenarios/*.scn) on the headless backend, as
// a player and a phone would, and checks what they would see. The command language is described
// in the project's scenario notes; in short:
//
//   device language ru          start                   tap Levels/7/Apple
//   clock set 2026-03-01 10:00:00                       expect pref Level 3
//   prefs set Level 2           wait 1.5                expect live GameManager._panelAfterLevel
//   yes
//
// Each file is one test. A failed check prints "FILE:LINE: expected ..., got ..." and the
// scenario goes on; an unknown command or a target naming nothing is a failed check, never a
// crash.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vx {

struct ScenarioResult {
  std::string name;
  // Every failure, "FILE:LINE: message", in order.
  std::vector<std::string> failures;
  bool passed() const { return failures.empty(); }
};

class ScenarioRunner {
 public:
  // prefsPath empty: each scenario gets a fresh store file of its own in a temporary folder,
  // removed afterwards. Otherwise every scenario uses that file.
  explicit ScenarioRunner(std::string contentDir, std::string prefsPath = {});

  // Where failure lines are printed as they happen (nullptr: nowhere).
  void setOutput(std::ostream* out) { out_ = out; }
  // The folder that a relative `screenshot FILE` is written in (empty: the working folder).
  void setScreenshotDir(std::string dir) { screenshotDir_ = std::move(dir); }

  ScenarioResult runFile(const std::string& path);
  // A scenario given as text; `name` stands for the file name in failure lines.
  ScenarioResult runText(const std::string& name, const std::string& text);

 private:
  std::string contentDir_;
  std::string prefsPath_;
  std::string screenshotDir_;
  std::ostream* out_ = nullptr;
};

// Runs the files in order, prints every failure and then the closing line "N passed, N failed"
// to `out`. Returns the exit code: 0 when none failed, 1 otherwise.
int runScenarioFiles(const std::vector<std::string>& files, const std::string& contentDir,
                     const std::string& prefsPath, std::ostream& out,
                     const std::string& screenshotDir = {});

// Loads and checks the content in `contentDir`, printing every issue as
// "file: object path: field: message", and a warning naming the registered component classes that
// no content file uses. Returns 0 when there is no error (warnings included), 1 otherwise.
int checkContent(const std::string& contentDir, std::ostream& out);

// Removes the store folders ("vexlorn-scenario-<process>-<n>") in `tempDir` whose process is no
// longer alive: runs killed before their end leave them. The runner does it once, before the
// first scenario of a process that needs a folder.
void removeFoldersOfDeadRuns(const std::string& tempDir);

}  // namespace vx
