/*
 * Keeps log lines in one process-wide list and echoes them to stderr. Each write stores the line
 * first, then prints it if echo is on and the level reaches the threshold. Echo settings therefore
 * never change what lines() and contains() see.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace vx {

namespace {
struct LogState {
  std::vector<LogLine> lines;
  LogLevel echoLevel = LogLevel::Info;
  bool echo = true;
};
LogState& state() {
  static LogState s;
  return s;
}
// Long runs (soak tests, a game left open) must not grow without bound.
constexpr size_t kMaxLines = 20000;
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  // At 20000 lines the oldest 10000 go in one erase, leaving 10001 after the push. Dropping a
  // single line per write would shift the whole list each time.
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.push_back({level, std::string(text)});
  if (s.echo && level >= s.echoLevel) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()),
                 text.data());
  }
}

const std::vector<LogLine>& Log::lines() {
  return state().lines;
}
void Log::clear() {
  state().lines.clear();
}

bool Log::contains(LogLevel level, std::string_view text) {
  for (const LogLine& l : state().lines)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

void Log::setEchoLevel(LogLevel level) {
  state().echoLevel = level;
}
void Log::setEcho(bool on) {
  state().echo = on;
}

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

// An unknown name leaves out as it was.
bool Log::parseLevel(std::string_view name, LogLevel& out) {
  if (name == "info")
    out = LogLevel::Info;
  else if (name == "warning")
    out = LogLevel::Warning;
  else if (name == "error")
    out = LogLevel::Error;
  else
    return false;
  return true;
}

}  // namespace vx
