// The monkey: random taps, drags, holds, pinches, several fingers, tilts, typing and button
// presses on every level of the content and every screen its buttons lead to, played as scenario
// lines on the headless game, with the game's invariants checked after every event:
//   - GameManager.levelNow <= GameManager.level (0..66 and 0..67),
//   - the store's "Help", when present, equals HelpTips.numberOfTips,
//   - the store's file loads (nothing set aside, nothing left half written).
// A level added to the content joins by being in GameManager.levels.
//
//   vx_monkey [--seed S] [--events N] [--content DIR] [--out DIR] [--level L]
//
// N events in total, shared evenly between the levels (default 20000). The same seed plays the
// same events. On a failure it prints the seed and writes the run as a scenario to
// DIR/monkey-<seed>-level<L>.scn (DIR: the working folder), which `vexlorn --headless --scenario`
// plays again.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/GameManager.h"
#include "platform/headless/scenario/scenario_session.h"
#include "platform/headless/scenario/scenario_target.h"
#include "platform/host/game_host.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  unsigned long long seed = 0;
  bool seedGiven = false;
  long long events = 20000;
  std::string content;
  std::string out = ".";
  int onlyLevel = -1;
};

// One level's run: the lines played so far, for the scenario file a failure writes.
class Run {
 public:
  Run(const std::string& content, unsigned long long seed, int level)
      : session_("monkey", content, "", nullptr), random_(seed), level_(level) {}

  vx::ScenarioSession& session() { return session_; }
  std::mt19937_64& random() { return random_; }
  const std::vector<std::string>& lines() const { return lines_; }

  // False when the runner refused a line (a fault in the monkey or the runner, not the game).
  bool play(const std::string& line) {
    lines_.push_back(line);
    const size_t before = session_.result().failures.size();
    session_.runLine(static_cast<int>(lines_.size()), line);
    return session_.result().failures.size() == before;
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(random_); }
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned long long>(n)); }

 private:
  vx::ScenarioSession session_;
  std::mt19937_64 random_;
  int level_;
  std::vector<std::string> lines_;
};

std::string num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

std::string quoted(const std::string& text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + "\"";
}

// A point somewhere on (or just off) the screen, in world units of the game's camera.
std::string somePoint(Run& run) {
  return num(run.uniform(-45, 45)) + "," + num(run.uniform(-90, 90));
}

// The path of a live object carrying T that the runner can name, or empty.
template <typename T>
std::string someLive(Run& run, vx::Engine& engine, bool interactableOnly) {
  std::vector<vx::GameObject*> found;
  engine.forEachObject([&](vx::GameObject& o) {
    if (!o.live()) return;
    if (T* c = o.getComponent<T>(); c && c->enabled()) {
      if constexpr (std::is_same_v<T, vx::Button>)
        if (interactableOnly && !c->interactable) return;
      found.push_back(&o);
    }
  });
  vx::TargetFinder targets(engine);
  while (!found.empty()) {
    const size_t at = static_cast<size_t>(run.below(static_cast<int>(found.size())));
    std::string path = found[at]->path();
    vx::GameObject* named = nullptr;
    std::string error;
    if (path.find('"') == std::string::npos && path.find(' ') == std::string::npos &&
        targets.findObject(path, named, error) && named == found[at])
      return path;
    found.erase(found.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return {};
}

// One event: a few scenario lines that leave no finger or pointer held.
bool playEvent(Run& run) {
  vx::Engine& engine = run.session().host().engine();
  static const char* const kTexts[] = {"7", "42", "сорок два", "LOVE", "", "00", "∞", "-1"};
  switch (run.below(10)) {
    case 0:
    case 1:
      return run.play("tap " + somePoint(run));
    case 2: {
      std::string button = someLive<vx::Button>(run, engine, true);
      return run.play(button.empty() ? "tap " + somePoint(run) : "click " + button);
    }
    case 3:
      return run.play("drag " + somePoint(run) + " " + somePoint(run) + " " +
                      num(run.uniform(0.05, 0.6)));
    case 4:
      return run.play("hold " + somePoint(run) + " " + num(run.uniform(0.05, 1.5)));
    case 5:
      return run.play("pinch " + somePoint(run) + " " + num(run.uniform(20, 900)) + " " +
                      num(run.uniform(20, 900)) + " " + num(run.uniform(0.1, 0.6)));
    case 6: {
      // Two to four fingers down, moved, lifted in some order.
      const int fingers = 2 + run.below(3);
      for (int f = 0; f < fingers; ++f)
        if (!run.play("touch " + std::to_string(f) + " down " + somePoint(run))) return false;
      for (int f = 0; f < fingers; ++f)
        if (!run.play("touch " + std::to_string(f) + " move " + somePoint(run))) return false;
      for (int f = fingers - 1; f >= 0; --f)
        if (!run.play("touch " + std::to_string(f) + (run.below(5) == 0 ? " cancel" : " up")))
          return false;
      return true;
    }
    case 7: {
      const double ax = run.uniform(-1, 1), ay = run.uniform(-1, 1);
      return run.play("tilt " + num(ax) + " " + num(ay)) &&
             run.play("wait " + num(run.uniform(0.1, 1.0)));
    }
    case 8: {
      std::string field = someLive<vx::InputField>(run, engine, false);
      if (field.empty()) return run.play("frames " + std::to_string(1 + run.below(30)));
      const char* text = kTexts[run.below(static_cast<int>(std::size(kTexts)))];
      return run.play("type " + field + " " + quoted(text) + (run.below(2) ? " replace" : ""));
    }
    default:
      return run.play("wait " + num(run.uniform(0.05, 2.0)));
  }
}

bool readStatic(const char* name, long long& out) {
  std::string text;
  if (!vx::StaticRegistry::show(name, text)) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return end != text.c_str() && *end == '\0';
}

// Empty when every invariant holds.
std::string brokenInvariant(Run& run) {
  vx::GameHost& host = run.session().host();
  if (!host.running()) return "the game stopped";
  long long level = 0, levelNow = 0, tips = 0;
  if (!readStatic("GameManager.level", level) || !readStatic("GameManager.levelNow", levelNow))
    return "GameManager.level or levelNow cannot be read";
  if (levelNow < 0 || levelNow > 66 || level < 0 || level > 67 || levelNow > level)
    return "levelNow " + std::to_string(levelNow) + " and level " + std::to_string(level);
  vx::Prefs& prefs = host.prefs();
  if (prefs.hasKey("Help") && readStatic("HelpTips.numberOfTips", tips) &&
      prefs.getInt("Help") != tips)
    return "\"Help\" " + std::to_string(prefs.getInt("Help")) + " but the counter " +
           std::to_string(tips);
  const fs::path file = run.session().prefsPath();
  std::error_code ec;
  if (fs::exists(file, ec)) {
    const size_t logged = vx::Log::lines().size();
    vx::Prefs copy(file.string());
    copy.load();
    for (size_t i = logged; i < vx::Log::lines().size(); ++i)
      if (vx::Log::lines()[i].text.find("prefs:") != std::string::npos)
        return "the store does not load: " + vx::Log::lines()[i].text;
  }
  return {};
}

int runLevel(const Options& o, const std::string& content, unsigned long long seed, int level,
             long long events, long long& played) {
  Run run(content, seed, level);
  bool ok = run.play("prefs set Level 67") && run.play("prefs set Exit " + std::to_string(level));
  // Now and then a first start, with the age question and the consent in the way.
  if (run.below(8) != 0) ok = ok && run.play("prefs set firstEntry 1");
  ok = ok && run.play("start");
  std::string problem = ok ? brokenInvariant(run)
                           : "the runner refused a line: " + run.session().result().failures.back();
  for (long long e = 0; problem.empty() && e < events; ++e) {
    if (!playEvent(run)) {
      problem = "the runner refused a line: " + run.session().result().failures.back();
      break;
    }
    ++played;
    problem = brokenInvariant(run);
    // The player leaves and comes back now and then: a new process on the same store.
    if (problem.empty() && run.below(400) == 0)
      if (!run.play("quit") || !run.play("start")) problem = "the runner refused a restart";
  }
  if (problem.empty()) return 0;
  const fs::path file = fs::path(o.out) / ("monkey-" + std::to_string(o.seed) + "-level" +
                                           std::to_string(level) + ".scn");
  std::ofstream scn(file);
  scn << "# vx_monkey --seed " << o.seed << " --level " << level << ": " << problem << "\n";
  for (const std::string& line : run.lines()) scn << line << "\n";
  std::fprintf(stderr, "monkey: seed %llu, level %d, line %zu: %s\nmonkey: the run is in %s\n",
               o.seed, level, run.lines().size(), problem.c_str(), file.string().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--seed" && hasValue) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
      o.seedGiven = true;
    } else if (a == "--events" && hasValue) {
      o.events = std::atoll(argv[++i]);
    } else if (a == "--content" && hasValue) {
      o.content = argv[++i];
    } else if (a == "--out" && hasValue) {
      o.out = argv[++i];
    } else if (a == "--level" && hasValue) {
      o.onlyLevel = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: vx_monkey [--seed S] [--events N] [--content DIR] [--out DIR] "
                   "[--level L]\n");
      return 2;
    }
  }
  if (o.events < 1) {
    std::fprintf(stderr, "monkey: --events needs a count of at least 1\n");
    return 2;
  }
  if (!o.seedGiven) o.seed = std::random_device()();
  const std::string content = vx::findContentDir(o.content, argv[0]);
  if (content.empty()) {
    std::fprintf(stderr, "monkey: no content folder found; give --content DIR\n");
    return 2;
  }
  vx::Log::setEcho(false);

  // How many levels the content has: the game's own list.
  int levels = 0;
  {
    vx::ScenarioSession probe("monkey", content, "", nullptr);
    probe.runLine(1, "start");
    vx::TargetFinder targets(probe.host().engine());
    for (vx::Component* c : targets.instancesOf("GameManager", false))
      levels = static_cast<int>(static_cast<GameManager*>(c)->levels.size());
  }
  if (levels == 0) {
    std::fprintf(stderr, "monkey: the content has no GameManager with levels\n");
    return 1;
  }
  std::printf("monkey: seed %llu, %lld events over %d levels\n", o.seed, o.events, levels);
  std::fflush(stdout);
  const int first = o.onlyLevel >= 0 ? o.onlyLevel : 0;
  const int last = o.onlyLevel >= 0 ? o.onlyLevel : levels - 1;
  // The events are shared out so that they add up to the number asked for: the first levels
  // play one more each when it does not divide evenly (at least one event a level).
  const long long count = last - first + 1;
  const long long share = o.events / count, extra = o.events % count;
  long long played = 0;
  for (int level = first; level <= last; ++level) {
    // Each level's events follow from the seed and the level alone.
    const unsigned long long seed = o.seed * 1000003ULL + static_cast<unsigned long long>(level);
    const long long events = std::max(1LL, share + (level - first < extra ? 1 : 0));
    if (runLevel(o, content, seed, level, events, played) != 0) return 1;
    vx::Log::clear();
  }
  std::printf("monkey: %lld events, every invariant held\n", played);
  return 0;
}
