// The preferences store: named 32-bit integers and strings kept in one JSON file.
//
// A flush writes the whole store to "<path>.tmp", syncs it and renames it over the file, so a
// crash leaves either the old or the new store, never half of one. A flush with nothing changed
// touches no disk, so scripts may flush every frame. A file that cannot be read is renamed to
// "<path>.bad-<time>" (kept for a look later), a warning is logged and the store starts empty.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace vx {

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
  // A key that holds the other type reads as missing.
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

 private:
  using Value = std::variant<int32_t, std::string>;

  void set(const std::string& key, Value value);
  void setAside(const std::string& reason);
  bool write(const std::string& text);
  void reportFailure(const std::string& what);

  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  // The last failure logged, so a write failing every frame is reported once.
  std::string lastFailure_;
  std::function<void()> afterFlush_;
};

}  // namespace vx
