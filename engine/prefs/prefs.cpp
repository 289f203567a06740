#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <vector>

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
// unexpected rejects the whole file: a value cut down to fit would be a silent wrong answer. A key
// written twice in one section keeps its last value and is named in `duplicates`.
bool parseStore(const std::string& text, Values& out, std::string& reason,
                std::set<std::string>* duplicates = nullptr) {
  // The keys seen in each object being read, innermost last.
  std::vector<std::set<std::string>> seen;
  const json::parser_callback_t noteKeys = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      seen.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      if (!seen.empty()) seen.pop_back();
    } else if (event == json::parse_event_t::key && !seen.empty() && parsed.is_string()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      if (!seen.back().insert(key).second && duplicates != nullptr && seen.size() == 2)
        duplicates->insert(key);
    }
    return true;
  };
  const json doc = json::parse(text, noteKeys, /*allow_exceptions=*/false);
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
std::string writeAll(const PrefsFileOps& ops, int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ops.write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errnoText(errno);
    }
    // A write that takes nothing would be tried for ever.
    if (n == 0) return "the write took no bytes";
    data += n;
    left -= static_cast<size_t>(n);
  }
  return {};
}

// Makes the rename itself durable. The new file is already in place when this runs, and some
// file systems refuse to sync a folder, so a failure here is not a failed flush.
void syncFolder(const PrefsFileOps& ops, const fs::path& folder) {
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ops.fsync(fd);
  ::close(fd);
}

// Holds a lock on the store's folder while it lives: every process that reads and then writes
// the store takes it first. A folder that cannot be locked (a file system without locks) is
// used unlocked: saving matters more than the rare second writer.
class FolderLock {
 public:
  FolderLock(const fs::path& folder, int how) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    fd_ = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, how) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

// The file the store's path leads to: a symbolic link is followed (to at most 40 links), so the
// store is written where the link points instead of replacing the link.
std::string throughLinks(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  for (int i = 0; i < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++i) {
    fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return p.string();
}

const std::string kTempMark = ".tmp-";

// Temporary files beside `file` that a killed process left. Called under the folder's lock:
// a live writer holds the lock for as long as its temporary file exists.
void removeLeftTemps(const std::string& file) {
  const fs::path target(file);
  const std::string prefix = target.filename().string() + kTempMark;
  const std::string legacy = target.filename().string() + ".tmp";
  std::error_code ec;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::vector<fs::path> left;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if ((name.rfind(prefix, 0) == 0 || name == legacy) &&
        it->symlink_status(ec).type() == fs::file_type::regular)
      left.push_back(it->path());
  }
  for (const fs::path& p : left) fs::remove(p, ec);
}

// Reads the whole file; 0 on success, else the errno of the failure.
int readFile(const PrefsFileOps& ops, const std::string& file, std::string& out) {
  const int fd = ops.openRead(file.c_str());
  if (fd < 0) return errno;
  out.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ops.read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return code;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return 0;
}

}  // namespace

PrefsFileOps PrefsFileOps::system() {
  PrefsFileOps ops;
  ops.openRead = [](const char* file) { return ::open(file, O_RDONLY | O_CLOEXEC); };
  ops.read = [](int fd, void* data, size_t size) { return ::read(fd, data, size); };
  ops.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
  ops.fsync = [](int fd) { return ::fsync(fd); };
  ops.rename = [](const char* from, const char* to) { return ::rename(from, to); };
  return ops;
}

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
  changes_.clear();
  cleared_ = false;
  dirty_ = false;
  unreadable_ = false;
  typeWarned_.clear();

  const std::string file = throughLinks(path_);
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return;
  if (status.type() != fs::file_type::regular) {
    // A folder or a device in the way is not ours to move; the flush will report it too.
    Log::warning("prefs: '" + path_ + "' is not a readable file (" +
                 (ec ? ec.message() : std::string("not a regular file")) +
                 "); starting from defaults");
    return;
  }

  // A writer in another process finishes before this reads; what it left behind goes.
  FolderLock lock(fs::path(file).parent_path(), LOCK_EX);
  removeLeftTemps(file);
  std::string text;
  if (const int code = readFile(ops_, file, text); code != 0) {
    if (code == ENOENT) return;
    // The file may be fine and only out of reach for now: it stays as it is.
    unreadable_ = true;
    Log::error("prefs: cannot read '" + path_ + "': " + errnoText(code) +
               "; playing on defaults, and the file is left as it is and not written over");
    return;
  }
  std::string reason;
  std::set<std::string> duplicates;
  if (!parseStore(text, values_, reason, &duplicates)) {
    values_.clear();
    setAside(file, reason);
    return;
  }
  for (const std::string& key : duplicates)
    Log::warning("prefs: '" + path_ + "' holds \"" + key +
                 "\" more than once; the last one counts");
}

void Prefs::setAside(const std::string& file, const std::string& reason) {
  const std::string aside = asideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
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

void Prefs::warnType(const std::string& key, const char* wanted) const {
  if (!typeWarned_.insert(key).second) return;
  Log::warning("prefs: \"" + key + "\" in '" + path_ + "' is not " + wanted +
               "; it reads as missing");
}

int32_t Prefs::getInt(const std::string& key, int32_t def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int32_t* number = std::get_if<int32_t>(&it->second);
  if (number == nullptr) warnType(key, "an integer");
  return number != nullptr ? *number : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string* text = std::get_if<std::string>(&it->second);
  if (text == nullptr) warnType(key, "text");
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
  values_.insert_or_assign(key, value);
  changes_.insert_or_assign(key, std::move(value));
  typeWarned_.erase(key);
  dirty_ = true;
}

void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  changes_.insert_or_assign(key, std::nullopt);
  dirty_ = true;
}

void Prefs::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changes_.clear();
  cleared_ = true;
  dirty_ = true;
}

bool Prefs::flush() {
  if (!dirty_) return true;
  if (unreadable_) {
    reportFailure("it could not be read at start, so it is not written over");
    return false;
  }
  const std::string file = throughLinks(path_);
  const fs::path folder = fs::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) {
      reportFailure("cannot create folder '" + folder.string() + "': " + ec.message());
      return false;
    }
  }

  FolderLock lock(folder, LOCK_EX);
  // Another process may have saved since this one loaded: its keys stay, this one's changes go
  // on top. A file that is not a store any more is replaced by what this process holds.
  Values merged = values_;
  if (!cleared_) {
    std::string text, reason;
    Values onDisk;
    if (readFile(ops_, file, text) == 0 && parseStore(text, onDisk, reason)) {
      for (auto& [key, change] : changes_) {
        if (change)
          onDisk.insert_or_assign(key, *change);
        else
          onDisk.erase(key);
      }
      merged = std::move(onDisk);
    }
  }
  if (!write(file, serializeStore(merged))) return false;
  values_ = std::move(merged);
  changes_.clear();
  cleared_ = false;
  dirty_ = false;
  if (!lastFailure_.empty()) Log::info("prefs: saved '" + path_ + "' again");
  lastFailure_.clear();
  if (afterFlush_) afterFlush_();
  return true;
}

bool Prefs::write(const std::string& file, const std::string& text) {
  const fs::path folder = fs::path(file).parent_path();
  // A name no other writer uses: two processes never write into one temporary file.
  std::string temp = file + kTempMark + "XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    reportFailure("cannot create a temporary file beside it: " + errnoText(errno));
    return false;
  }
  ::fchmod(fd, 0644);
  std::string problem = writeAll(ops_, fd, text);
  if (problem.empty() && ops_.fsync(fd) != 0) problem = errnoText(errno);
  if (::close(fd) != 0 && problem.empty()) problem = errnoText(errno);
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    reportFailure("cannot write '" + temp + "': " + problem);
    return false;
  }

  if (ops_.rename(temp.c_str(), file.c_str()) != 0) {
    const int code = errno;
    ::unlink(temp.c_str());
    reportFailure("cannot rename '" + temp + "' over it: " + errnoText(code));
    return false;
  }
  syncFolder(ops_, folder);
  return true;
}

void Prefs::reportFailure(const std::string& what) {
  // The random part of a temporary name would make every failure look new.
  std::string key = what;
  if (const size_t at = key.find(kTempMark); at != std::string::npos)
    key.erase(at, kTempMark.size() + 6);
  if (key == lastFailure_) return;
  lastFailure_ = key;
  Log::error("prefs: cannot save '" + path_ + "': " + what +
             "; the values stay in memory and the next flush tries again");
}

}  // namespace vx
