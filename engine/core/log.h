// The engine's log: information, warning and error lines. Everything goes to stderr (unless
// silenced) and is kept in memory so tests and scenarios can read what was said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, std::string_view text);

  // Lines written since the last clear().
  static const std::vector<LogLine>& lines();
  static void clear();
  // True when a line at this level containing the text was written since the last clear().
  static bool contains(LogLevel level, std::string_view text);
  // Echo to stderr from this level up (Info by default); tests raise it to keep output short.
  static void setEchoLevel(LogLevel level);
  static void setEcho(bool on);

  static const char* levelName(LogLevel level);
  // Parses "info", "warning" or "error"; false for anything else.
  static bool parseLevel(std::string_view name, LogLevel& out);
};

}  // namespace vx
