// The preferences store's file as another program sees it: scenarios prefill, edit and corrupt
// it between (and during) runs of the game, and read it when no game is running.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace vx {

class PrefsFile {
 public:
  using Value = std::variant<int32_t, std::string>;
  using Values = std::map<std::string, Value>;

  explicit PrefsFile(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // What the game would read: the file's keys, or nothing when there is no file or it is not a
  // store the game accepts (the game then starts from defaults).
  Values read() const;
  // Writes a whole store in the game's format. False, with the reason, when it cannot.
  bool write(const Values& values, std::string& error) const;
  // Replaces the file with exactly these bytes.
  bool writeRaw(const std::string& bytes, std::string& error) const;

  bool setInt(const std::string& key, int32_t value, std::string& error) const;
  bool setString(const std::string& key, const std::string& value, std::string& error) const;
  bool remove(const std::string& key, std::string& error) const;
  bool clear(std::string& error) const;

 private:
  std::string path_;
};

}  // namespace vx
