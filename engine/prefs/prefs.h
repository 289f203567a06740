// The preferences store: named 32-bit integers and strings kept in one JSON file.
//
// A flush writes the whole store to a temporary file of its own beside the file ("<path>.tmp-"
// and six random characters, created exclusively), syncs it and renames it over the file, so a
// crash leaves either the old or the new store, never half of one. A flush with nothing changed
// touches no disk, so scripts may flush every frame.
//
// Several game processes may share one store (two windows): each flush holds a lock on the
// folder, reads what is on disk, applies this process's own changes since its last load or
// flush on top and writes the result, so no process loses another's keys.
//
// A file that is not a store (bad JSON, wrong types) is renamed to "<path>.bad-<time>" (kept for
// a look later), a warning is logged and the store starts empty. A file that exists but cannot
// be read (no permission, a read error) stays where it is: the game plays on defaults in memory
// with an error logged and never writes over it. A store that is a symbolic link is read and
// written through the link.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace vx {

// The system calls that reading and writing the store make, replaceable so that tests can make
// each of them fail.
struct PrefsFileOps {
  std::function<int(const char* file)> openRead;
  std::function<ssize_t(int fd, void* data, size_t size)> read;
  std::function<ssize_t(int fd, const void* data, size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(const char* from, const char* to)> rename;
  // The real calls.
  static PrefsFileOps system();
};

class Prefs {
 public:
  explicit Prefs(std::string path);

  // The user's data folder: $XDG_DATA_HOME/<app>/prefs.json, else
  // $HOME/.local/share/<app>/prefs.json; in the browser a folder the page keeps in IndexedDB.
  static std::string defaultPath(const std::string& appName);

  const std::string& path() const { return path_; }

  // Replaces what is in memory by the file's contents. No file is an empty store.
  void load();

  bool hasKey(const std::string& key) const;
  // A key that holds the other type reads as missing (with a warning, once per key).
  int32_t getInt(const std::string& key, int32_t def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  // Setting a key replaces whatever type it held before.
  void setInt(const std::string& key, int32_t value);
  void setString(const std::string& key, std::string value);
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes the store if it changed since the last load or successful flush. False when the
  // write failed: the values stay in memory and the next flush tries again.
  bool flush();

  // Called after every write that reached the disk (the web build copies the folder to
  // IndexedDB from here).
  void setAfterFlush(std::function<void()> hook) { afterFlush_ = std::move(hook); }
  void setFileOps(PrefsFileOps ops) { ops_ = std::move(ops); }

 private:
  using Value = std::variant<int32_t, std::string>;

  void set(const std::string& key, Value value);
  void setAside(const std::string& file, const std::string& reason);
  bool write(const std::string& file, const std::string& text);
  void reportFailure(const std::string& what);
  void warnType(const std::string& key, const char* wanted) const;

  std::string path_;
  std::map<std::string, Value> values_;
  // What this process changed since the last load or flush (no value: deleted), and whether it
  // emptied the store first; a flush applies these to what is on disk then.
  std::map<std::string, std::optional<Value>> changes_;
  bool cleared_ = false;
  bool dirty_ = false;
  // The file exists but could not be read: never written over while this load holds.
  bool unreadable_ = false;
  // The last failure logged, so a write failing every frame is reported once.
  std::string lastFailure_;
  mutable std::set<std::string> typeWarned_;
  std::function<void()> afterFlush_;
  PrefsFileOps ops_ = PrefsFileOps::system();
};

}  // namespace vx
