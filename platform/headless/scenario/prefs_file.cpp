/*
 * Reads and rewrites the preferences store as a JSON file, without going through a running game.
 * Reading is all or nothing: one bad entry makes the whole store count as empty. Each edit reads
 * the entire file, changes the map in memory and writes everything back, so nothing is cached
 * between calls and the file is the only shared state. All writes end in writeRaw, which also
 * accepts bytes that are no store at all.
 */
#include "platform/headless/scenario/prefs_file.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/whole_file.h"

namespace vx {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The store's format: {"version": 1, "ints": {...}, "strings": {...}}. Anything else reads as
// no store at all, as it does for the game.
bool parse(const std::string& text, PrefsFile::Values& out) {
  // With exceptions off, broken JSON comes back as a discarded value, which the next line turns
  // into a plain refusal.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || *version != 1) return false;
  auto ints = doc.find("ints");
  auto strings = doc.find("strings");
  // Either section may be missing, which means it has no keys, but one that is present must be an
  // object.
  if ((ints != doc.end() && !ints->is_object()) || (strings != doc.end() && !strings->is_object()))
    return false;
  if (ints != doc.end()) {
    for (auto& [key, v] : ints->items()) {
      if (!v.is_number_integer()) return false;
      auto n = v.get<long long>();
      // Unsigned numbers are tested before n is trusted, because one beyond the range of long long
      // would turn into some other value in the conversion. 2147483647 passes, 2147483648 is
      // refused.
      if (v.is_number_unsigned() &&
          v.get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX))
        return false;
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return false;
      out.emplace(key, static_cast<int32_t>(n));
    }
  }
  if (strings != doc.end()) {
    for (auto& [key, v] : strings->items()) {
      if (!v.is_string()) return false;
      // A key belongs to one section only. If "Level" is already there from the ints, emplace
      // inserts nothing and the store is refused.
      if (!out.emplace(key, v.get<std::string>()).second) return false;
    }
  }
  return true;
}

}  // namespace

PrefsFile::Values PrefsFile::read() const {
  std::string text;
  if (!readWholeFile(path_, text)) return {};
  Values values;
  // parse() may have filled part of the map before it met a bad entry, so that map is dropped and
  // an empty one returned.
  if (!parse(text, values)) return {};
  return values;
}

bool PrefsFile::write(const Values& values, std::string& error) const {
  // Both start as empty objects, so a store without keys is still written with its two sections.
  json ints = json::object(), strings = json::object();
  for (auto& [key, v] : values) {
    if (auto* n = std::get_if<int32_t>(&v))
      ints[key] = *n;
    else
      strings[key] = std::get<std::string>(v);
  }
  json doc = {{"version", 1}, {"ints", ints}, {"strings", strings}};
  // The replace handler puts a substitute character where a string is not valid UTF-8; the default
  // handler would throw.
  return writeRaw(doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n", error);
}

bool PrefsFile::writeRaw(const std::string& bytes, std::string& error) const {
  std::error_code ec;
  fs::path p(path_);
  // The error code is not looked at here: if the folder could not be made, opening the file fails
  // and reports it.
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the store's file " + path_;
    return false;
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test after it also catches a write that fails only then,
  // such as on a full disk.
  out.close();
  if (!out) {
    error = "cannot write the store's file " + path_;
    return false;
  }
  return true;
}

bool PrefsFile::setInt(const std::string& key, int32_t value, std::string& error) const {
  Values v = read();
  // Replaces whatever the key held, a string too, so the key moves to the other section instead of
  // standing in both.
  v[key] = value;
  return write(v, error);
}

bool PrefsFile::setString(const std::string& key, const std::string& value,
                          std::string& error) const {
  Values v = read();
  v[key] = value;
  return write(v, error);
}

bool PrefsFile::remove(const std::string& key, std::string& error) const {
  Values v = read();
  // Erasing a key that is not there changes nothing, and the file is still written.
  v.erase(key);
  return write(v, error);
}

bool PrefsFile::clear(std::string& error) const {
  return write({}, error);
}

}  // namespace vx
