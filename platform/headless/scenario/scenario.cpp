/*
 * Runs scenario texts line by line and checks game content, turning both into results and exit
 * codes. Each scenario gets a session of its own, which takes every line in order, is then
 * finished and only after that asked for its result; the runner merely carries the settings from
 * one scenario to the next. The content check needs no scenario: it loads everything into a
 * headless host and prints the issues gathered on the way.
 */
#include "platform/headless/scenario/scenario.h"

#include <sstream>

#include "engine/content/issues.h"
#include "engine/content/loader.h"
#include "engine/content/whole_file.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/scenario/scenario_session.h"
#include "platform/host/game_host.h"

namespace vx {

ScenarioRunner::ScenarioRunner(std::string contentDir, std::string prefsPath)
    : contentDir_(std::move(contentDir)), prefsPath_(std::move(prefsPath)) {}

ScenarioResult ScenarioRunner::runFile(const std::string& path) {
  std::string text;
  if (!readWholeFile(path, text)) {
    ScenarioResult r;
    r.name = path;
    // An unreadable file counts as a failed scenario, so a mistyped path cannot pass unnoticed and
    // the files after it still run.
    r.failures.push_back(path + ": cannot be read");
    if (out_) *out_ << r.failures.back() << std::endl;
    return r;
  }
  return runText(path, text);
}

ScenarioResult ScenarioRunner::runText(const std::string& name, const std::string& text) {
  ScenarioSession session(name, contentDir_, prefsPath_, out_);
  session.setScreenshotDir(screenshotDir_);
  std::istringstream lines(text);
  std::string line;
  // Lines count from 1, blank ones included, so the number in a failure matches the file. A last
  // line without a line break is run too.
  for (int number = 1; std::getline(lines, line); ++number) session.runLine(number, line);
  session.finish();
  return session.result();
}

int runScenarioFiles(const std::vector<std::string>& files, const std::string& contentDir,
                     const std::string& prefsPath, std::ostream& out,
                     const std::string& screenshotDir) {
  ScenarioRunner runner(contentDir, prefsPath);
  // The runner keeps just the pointer, so the stream has to outlive it.
  runner.setOutput(&out);
  runner.setScreenshotDir(screenshotDir);
  int passed = 0, failed = 0;
  for (const std::string& f : files) {
    if (runner.runFile(f).passed())
      ++passed;
    else
      ++failed;
  }
  // An empty list of files gives "0 passed, 0 failed" and exit code 0.
  out << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}

int checkContent(const std::string& contentDir, std::ostream& out) {
  // The device and the audio are declared before the host that is built on them, so they are
  // destroyed after it.
  HeadlessDevice device;
  HeadlessAudio audio;
  GameHost host(device, audio);
  ContentIssues issues;
  // Every file, the later ones too, and every check.
  bool ok = host.loadContent(contentDir, issues) && host.finishContent(issues);
  // Classes kept for content to come are no fault, but a name nobody uses may be a typo's twin.
  if (const SceneDef* def = ok ? host.engine().scene(GameHost::kSceneName) : nullptr) {
    // Asked only when the content loaded and finished, as classes from a half-read scene would be
    // reported as unused by mistake.
    std::vector<std::string> unused = ContentLoader::unusedClasses(*def);
    if (!unused.empty()) {
      std::string list;
      for (const std::string& name : unused) list += (list.empty() ? "" : ", ") + name;
      issues.add(false, "Game.scene.json", "", "",
                 "registered component classes that no content file uses: " + list);
    }
  }
  for (const ContentIssue& i : issues.all()) out << i.show() << "\n";
  out.flush();
  // Both tests count: a failed load gives 1 even if no issue was recorded as an error, and an
  // error gives 1 even if loading went through.
  return ok && !issues.hasErrors() ? 0 : 1;
}

}  // namespace vx
