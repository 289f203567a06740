#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace vx {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kFormatVersion = 1;
// The same type as Prefs' own value; the alias lets the file helpers below name it.
using Value = std::variant<int32_t, std::string>;
using Values = std::map<std::string, Value>;

std::string errnoText(int code) {
  return std::generic_category().message(code);
}

bool readInt(const json& value, int32_t& out) {
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const int64_t v = value.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return false;
  out = static_cast<int32_t>(v);
  return true;
}

// Fills `out` from the file's text, or says in `reason` why the text is not a store. Anything
// unexpected rejects the whole file: a value cut down to fit would be a silent wrong answer.
bool parseStore(const std::string& text, Values& out, std::string& reason) {
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    reason = "not valid JSON";
    return false;
  }
  if (!doc.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || *version != kFormatVersion) {
    reason = "missing or unknown \"version\"";
    return false;
  }
  const auto ints = doc.find("ints");
  const auto strings = doc.find("strings");
  if ((ints != doc.end() && !ints->is_object()) ||
      (strings != doc.end() && !strings->is_object())) {
    reason = "\"ints\" and \"strings\" must be objects";
    return false;
  }
  if (ints != doc.end()) {
    for (const auto& [key, value] : ints->items()) {
      int32_t number = 0;
      if (!readInt(value, number)) {
        reason = "\"" + key + "\" is not a 32-bit integer";
        return false;
      }
      out.emplace(key, Value(number));
    }
  }
  if (strings != doc.end()) {
    for (const auto& [key, value] : strings->items()) {
      if (!value.is_string()) {
        reason = "\"" + key + "\" is not a string";
        return false;
      }
      if (!out.emplace(key, Value(value.get<std::string>())).second) {
        reason = "\"" + key + "\" is both an integer and a string";
        return false;
      }
    }
  }
  return true;
}

std::string serializeStore(const Values& values) {
  json ints = json::object();
  json strings = json::object();
  for (const auto& [key, value] : values) {
    if (const int32_t* number = std::get_if<int32_t>(&value))
      ints[key] = *number;
    else
      strings[key] = std::get<std::string>(value);
  }
  const json doc = {{"version", kFormatVersion}, {"ints", ints}, {"strings", strings}};
  // Bytes that are not UTF-8 become U+FFFD instead of failing every flush from now on.
  return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

// A name beside the file that nothing uses yet: "<path>.bad-20240131-235959", then "-2", "-3"...
std::string asideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".bad-" + stamp;
  std::string name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

// Empty when every byte went out.
std::string writeAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errnoText(errno);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return {};
}

// Makes the rename itself durable. The new file is already in place when this runs, and some
// file systems refuse to sync a folder, so a failure here is not a failed flush.
void syncFolder(const fs::path& folder) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Prefs::Prefs(std::string path) : path_(std::move(path)) {}

std::string Prefs::defaultPath(const std::string& appName) {
#ifdef __EMSCRIPTEN__
  return "/persistent/" + appName + "/prefs.json";
#else
  // XDG asks to ignore a relative XDG_DATA_HOME.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/')
    return (fs::path(dataHome) / appName / "prefs.json").string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0')
    return (fs::path(home) / ".local" / "share" / appName / "prefs.json").string();
  // No home at all (a bare service account): the working folder is the only place left.
  return (fs::path(appName) / "prefs.json").string();
#endif
}

void Prefs::load() {
  values_.clear();
  dirty_ = false;

  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (status.type() == fs::file_type::not_found) return;
  if (status.type() != fs::file_type::regular) {
    // A folder or a device in the way is not ours to move; the flush will report it too.
    Log::warning("prefs: '" + path_ + "' is not a readable file (" +
                 (ec ? ec.message() : std::string("not a regular file")) +
                 "); starting from defaults");
    return;
  }

  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    setAside("cannot open it: " + errnoText(errno));
    return;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    setAside("read error");
    return;
  }
  std::string reason;
  if (!parseStore(text, values_, reason)) {
    values_.clear();
    setAside(reason);
  }
}

void Prefs::setAside(const std::string& reason) {
  const std::string aside = asideName(path_);
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    Log::warning("prefs: cannot read '" + path_ + "' (" + reason + ") and cannot move it to '" +
                 aside + "' (" + ec.message() + "); starting from defaults");
    return;
  }
  Log::warning("prefs: cannot read '" + path_ + "' (" + reason + "); moved it to '" + aside +
               "' and starting from defaults");
}

bool Prefs::hasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

int32_t Prefs::getInt(const std::string& key, int32_t def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int32_t* number = std::get_if<int32_t>(&it->second);
  return number != nullptr ? *number : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* text = std::get_if<std::string>(&it->second);
  return text != nullptr ? *text : def;
}

void Prefs::setInt(const std::string& key, int32_t value) {
  set(key, Value(value));
}

void Prefs::setString(const std::string& key, std::string value) {
  set(key, Value(std::move(value)));
}

// Writing the value a key already holds is not a change: scripts that set and flush every frame
// then cost no disk.
void Prefs::set(const std::string& key, Value value) {
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  dirty_ = true;
}

void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void Prefs::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool Prefs::flush() {
  if (!dirty_) return true;
  if (!write(serializeStore(values_))) return false;
  dirty_ = false;
  if (!lastFailure_.empty()) Log::info("prefs: saved '" + path_ + "' again");
  lastFailure_.clear();
  if (afterFlush_) afterFlush_();
  return true;
}

bool Prefs::write(const std::string& text) {
  const fs::path folder = fs::path(path_).parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) {
      reportFailure("cannot create folder '" + folder.string() + "': " + ec.message());
      return false;
    }
  }

  const std::string temp = path_ + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    reportFailure("cannot create '" + temp + "': " + errnoText(errno));
    return false;
  }
  std::string problem = writeAll(fd, text);
  if (problem.empty() && ::fsync(fd) != 0) problem = errnoText(errno);
  if (::close(fd) != 0 && problem.empty()) problem = errnoText(errno);
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    reportFailure("cannot write '" + temp + "': " + problem);
    return false;
  }

  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    const int code = errno;
    ::unlink(temp.c_str());
    reportFailure("cannot rename '" + temp + "' over it: " + errnoText(code));
    return false;
  }
  syncFolder(folder);
  return true;
}

void Prefs::reportFailure(const std::string& what) {
  if (what == lastFailure_) return;
  lastFailure_ = what;
  Log::error("prefs: cannot save '" + path_ + "': " + what +
             "; the values stay in memory and the next flush tries again");
}

}  // namespace vx
