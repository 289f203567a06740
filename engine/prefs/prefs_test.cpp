#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int countLines(LogLevel level, const std::string& text) {
  int n = 0;
  for (const LogLine& line : Log::lines())
    if (line.level == level && line.text.find(text) != std::string::npos) ++n;
  return n;
}

// Every test gets a folder of its own under the system's temporary folder, removed afterwards.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("vx-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.json").string();
    Log::clear();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The files set aside for `path`, in name order.
  std::vector<fs::path> asideFiles(const std::string& path) const {
    const std::string prefix = fs::path(path).filename().string() + ".bad-";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(PrefsTest, ValuesSurviveANewProcess) {
  // Missing folders on the way are created by the flush.
  const std::string path = (dir_ / "data" / "Vexlorn" / "prefs.json").string();
  const std::string quoted = "say \"hi\"\\ \n\ttab";
  const std::string withNul("a\0b", 3);
  {
    Prefs prefs(path);
    prefs.load();
    prefs.setInt("Level", 12);
    prefs.setInt("min", INT32_MIN);
    prefs.setInt("max", INT32_MAX);
    prefs.setInt("zero", 0);
    prefs.setInt("Уровень выхода", -1);
    prefs.setString("Имя", "Привет, мир 🙂");
    prefs.setString(quoted, quoted);
    prefs.setString("empty", "");
    prefs.setString("nul", withNul);
    ASSERT_TRUE(prefs.flush());
  }
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  Prefs again(path);
  again.load();
  EXPECT_EQ(again.getInt("Level"), 12);
  EXPECT_EQ(again.getInt("min"), INT32_MIN);
  EXPECT_EQ(again.getInt("max"), INT32_MAX);
  EXPECT_TRUE(again.hasKey("zero"));
  EXPECT_EQ(again.getInt("zero", 5), 0);
  EXPECT_EQ(again.getInt("Уровень выхода"), -1);
  EXPECT_EQ(again.getString("Имя"), "Привет, мир 🙂");
  EXPECT_EQ(again.getString(quoted), quoted);
  EXPECT_TRUE(again.hasKey("empty"));
  EXPECT_EQ(again.getString("empty", "def"), "");
  EXPECT_EQ(again.getString("nul"), withNul);
  // Each key kept its type.
  EXPECT_EQ(again.getString("Level", "def"), "def");
  EXPECT_EQ(again.getInt("Имя", 77), 77);
  EXPECT_FALSE(again.hasKey("missing"));
  EXPECT_EQ(again.getInt("missing", 3), 3);
  EXPECT_TRUE(Log::lines().empty());

  // Scenarios and tools prefill the store by writing this format directly.
  const nlohmann::json doc = nlohmann::json::parse(readBytes(path));
  EXPECT_EQ(doc["version"], 1);
  EXPECT_EQ(doc["ints"]["Level"], 12);
  EXPECT_EQ(doc["strings"]["Имя"], "Привет, мир 🙂");
}

TEST_F(PrefsTest, SettingOneTypeReplacesTheOther) {
  Prefs prefs(path_);
  prefs.setInt("a", 5);
  prefs.setString("a", "five");
  prefs.setString("b", "six");
  prefs.setInt("b", 6);
  auto check = [](const Prefs& p) {
    EXPECT_EQ(p.getInt("a", -1), -1);
    EXPECT_EQ(p.getString("a"), "five");
    EXPECT_EQ(p.getInt("b", -1), 6);
    EXPECT_EQ(p.getString("b", "def"), "def");
  };
  check(prefs);
  ASSERT_TRUE(prefs.flush());

  // A key written under both types would make the file unreadable on the next start.
  Prefs again(path_);
  again.load();
  check(again);
  EXPECT_TRUE(asideFiles(path_).empty());
}

TEST_F(PrefsTest, DeletionsReachTheFile) {
  Prefs prefs(path_);
  prefs.setInt("a", 1);
  prefs.setString("b", "2");
  prefs.setInt("c", 3);
  ASSERT_TRUE(prefs.flush());
  prefs.deleteKey("b");
  ASSERT_TRUE(prefs.flush());
  {
    Prefs again(path_);
    again.load();
    EXPECT_EQ(again.getInt("a"), 1);
    EXPECT_FALSE(again.hasKey("b"));
    EXPECT_EQ(again.getInt("c"), 3);
  }
  prefs.deleteAll();
  EXPECT_FALSE(prefs.hasKey("a"));
  ASSERT_TRUE(prefs.flush());
  Prefs again(path_);
  again.load();
  EXPECT_FALSE(again.hasKey("a"));
  EXPECT_FALSE(again.hasKey("c"));
}

TEST_F(PrefsTest, FlushWithoutChangeTouchesNoDisk) {
  int writes = 0;
  Prefs prefs(path_);
  prefs.setAfterFlush([&] { ++writes; });
  prefs.load();
  ASSERT_TRUE(prefs.flush());
  EXPECT_FALSE(fs::exists(path_)) << "loading an absent file is not a change";

  prefs.setInt("Level", 4);
  ASSERT_TRUE(prefs.flush());
  ASSERT_TRUE(fs::exists(path_));
  EXPECT_EQ(writes, 1);

  // If a flush wrote anything now, the removed file would come back.
  fs::remove(path_);
  EXPECT_TRUE(prefs.flush());
  prefs.setInt("Level", 4);  // the value it already holds
  prefs.deleteKey("missing");
  EXPECT_TRUE(prefs.flush());
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(writes, 1);

  prefs.setInt("Level", 5);
  ASSERT_TRUE(prefs.flush());
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_EQ(writes, 2);

  // The same holds for a store fresh from its file.
  Prefs loaded(path_);
  loaded.load();
  fs::remove(path_);
  EXPECT_TRUE(loaded.flush());
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(PrefsTest, AbsentFileIsAnEmptyStoreWithoutWarning) {
  Prefs prefs(path_);
  prefs.load();
  EXPECT_FALSE(prefs.hasKey("Level"));
  EXPECT_TRUE(Log::lines().empty());
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(asideFiles(path_).empty());
}

// Each file holds a well-formed "Level" next to the fault, so a reader that skips only the bad
// entry is caught as surely as one that truncates or crashes.
TEST_F(PrefsTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"binary garbage", std::string("\x00\xff\xfe\x01Level\x00", 10)},
      {"empty file", ""},
      {"truncated", R"({"version":1,"ints":{"Level":3},"strings":{"Na)"},
      {"trailing bytes", R"({"version":1,"ints":{"Level":3},"strings":{}}})"},
      {"int above range", R"({"version":1,"ints":{"Level":3,"big":2147483648},"strings":{}})"},
      {"int below range", R"({"version":1,"ints":{"Level":3,"low":-2147483649},"strings":{}})"},
      {"int beyond 64 bits", R"({"version":1,"ints":{"Level":3,"x":99999999999999999999}})"},
      {"fraction", R"({"version":1,"ints":{"Level":3,"x":1.5},"strings":{}})"},
      {"string among ints", R"({"version":1,"ints":{"Level":3,"x":"4"},"strings":{}})"},
      {"null among ints", R"({"version":1,"ints":{"Level":3,"x":null},"strings":{}})"},
      {"int among strings", R"({"version":1,"ints":{"Level":3},"strings":{"x":7}})"},
      {"key of both types", R"({"version":1,"ints":{"Level":3},"strings":{"Level":"3"}})"},
      {"ints not an object", R"({"version":1,"ints":[["Level",3]],"strings":{}})"},
      {"no version", R"({"ints":{"Level":3},"strings":{}})"},
      {"unknown version", R"({"version":2,"ints":{"Level":3},"strings":{}})"},
      {"version as text", R"({"version":"1","ints":{"Level":3},"strings":{}})"},
      {"top level array", R"([{"version":1,"ints":{"Level":3}}])"},
      {"not UTF-8", "{\"version\":1,\"ints\":{\"Level\":3},\"strings\":{\"x\":\"\xc3\x28\"}}"},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / ("case" + std::to_string(index++) + ".json")).string();
    writeBytes(path, c.bytes);
    Log::clear();

    Prefs prefs(path);
    prefs.load();
    EXPECT_FALSE(prefs.hasKey("Level"));
    EXPECT_EQ(prefs.getInt("Level", -7), -7);

    EXPECT_FALSE(fs::exists(path));
    const std::vector<fs::path> aside = asideFiles(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), c.bytes);
    EXPECT_EQ(countLines(LogLevel::Warning, path), 1);
    EXPECT_EQ(countLines(LogLevel::Warning, aside[0].string()), 1);

    // The game goes on with a fresh file; the copy set aside stays.
    prefs.setInt("Level", 1);
    ASSERT_TRUE(prefs.flush());
    Prefs again(path);
    again.load();
    EXPECT_EQ(again.getInt("Level"), 1);
    EXPECT_EQ(readBytes(aside[0]), c.bytes);
  }
}

TEST_F(PrefsTest, UnusualButValidFilesAreRead) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<int32_t> level;
  };
  const std::vector<Case> cases = {
      {"no sections", R"({"version":1})", std::nullopt},
      {"only ints", R"({"version":1,"ints":{"Level":-2147483648}})", INT32_MIN},
      {"spaced out",
       "{\n  \"strings\" : { },\n  \"ints\" : { \"Level\" : 2147483647 },\n"
       "  \"version\" : 1\n}\n",
       INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path_, c.bytes);
    Log::clear();
    Prefs prefs(path_);
    prefs.load();
    EXPECT_EQ(prefs.hasKey("Level"), c.level.has_value());
    if (c.level) {
      EXPECT_EQ(prefs.getInt("Level"), *c.level);
    }
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_TRUE(fs::exists(path_));
  }
  EXPECT_TRUE(asideFiles(path_).empty());
}

TEST_F(PrefsTest, EachUnreadableFileGetsItsOwnAsideName) {
  // Both land within the same second, so a name made only of the time would overwrite the first.
  writeBytes(path_, "first junk");
  Prefs(path_).load();
  writeBytes(path_, "second junk");
  Prefs(path_).load();
  const std::vector<fs::path> aside = asideFiles(path_);
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first junk", "second junk"}));
}

// Tests may run as root, where a read-only folder still takes writes, so each failure comes from
// something in the way that root cannot write through either.
TEST_F(PrefsTest, FailedWriteKeepsValuesAndOldFileAndRetries) {
  struct Case {
    const char* name;
    std::string path;
    bool hasOldFile;
    std::function<void(const std::string& path)> breakIt;
    std::function<void(const std::string& path)> mendIt;
  };
  const std::vector<Case> cases = {
      {"folder is a regular file", (dir_ / "blocker" / "prefs.json").string(), false,
       [this](const std::string&) { writeBytes(dir_ / "blocker", "x"); },
       [this](const std::string&) { fs::remove(dir_ / "blocker"); }},
      {"path is a folder", (dir_ / "isdir.json").string(), false,
       [](const std::string& p) { fs::create_directory(p); },
       [](const std::string& p) { fs::remove(p); }},
      {"temp name is a folder", (dir_ / "tmpdir.json").string(), true,
       [](const std::string& p) { fs::create_directory(p + ".tmp"); },
       [](const std::string& p) { fs::remove(p + ".tmp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string oldBytes;
    if (c.hasOldFile) {
      Prefs old(c.path);
      old.setInt("Level", 2);
      ASSERT_TRUE(old.flush());
      oldBytes = readBytes(c.path);
    }
    c.breakIt(c.path);
    Log::clear();

    int writes = 0;
    Prefs prefs(c.path);
    prefs.setAfterFlush([&] { ++writes; });
    prefs.load();
    prefs.setInt("Level", 7);
    prefs.setString("Name", "Вера");
    // Scripts flush every frame: one error for the failure, not one per frame.
    EXPECT_FALSE(prefs.flush());
    EXPECT_FALSE(prefs.flush());
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(countLines(LogLevel::Error, c.path), 1);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(prefs.getInt("Level"), 7);
    EXPECT_EQ(prefs.getString("Name"), "Вера");
    if (c.hasOldFile) {
      EXPECT_EQ(readBytes(c.path), oldBytes);
    }

    c.mendIt(c.path);
    EXPECT_TRUE(prefs.flush()) << "the failed flush must leave the store dirty";
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(fs::exists(c.path + ".tmp"));
    Prefs again(c.path);
    again.load();
    EXPECT_EQ(again.getInt("Level"), 7);
    EXPECT_EQ(again.getString("Name"), "Вера");
  }
}

TEST_F(PrefsTest, FullDiskLeavesOldFileAndNoTempFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand in for a full disk";
  Prefs prefs(path_);
  prefs.setInt("Level", 2);
  ASSERT_TRUE(prefs.flush());
  const std::string oldBytes = readBytes(path_);

  // The temporary file leads to a device where every write fails with "no space left".
  fs::create_symlink("/dev/full", path_ + ".tmp");
  Log::clear();
  prefs.setInt("Level", 3);
  EXPECT_FALSE(prefs.flush());
  EXPECT_EQ(countLines(LogLevel::Error, path_), 1);
  EXPECT_EQ(readBytes(path_), oldBytes);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path_ + ".tmp"))) << "half-written temp left behind";
  EXPECT_EQ(prefs.getInt("Level"), 3);

  // Space again: the next flush writes what the failed one could not.
  EXPECT_TRUE(prefs.flush());
  Prefs again(path_);
  again.load();
  EXPECT_EQ(again.getInt("Level"), 3);
}

TEST_F(PrefsTest, FlushReplacesTheFileInsteadOfRewritingIt) {
  Prefs prefs(path_);
  prefs.setInt("Level", 1);
  ASSERT_TRUE(prefs.flush());
  const std::string oldBytes = readBytes(path_);

  // A second name for the old file: a flush that wrote into the file in place would change it,
  // and a crash during such a write would leave half a store.
  const std::string snapshot = (dir_ / "snapshot.json").string();
  fs::create_hard_link(path_, snapshot);
  prefs.setInt("Level", 2);
  prefs.setString("Name", "long enough to change the size of the file");
  ASSERT_TRUE(prefs.flush());
  EXPECT_EQ(readBytes(snapshot), oldBytes);
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  Prefs again(path_);
  again.load();
  EXPECT_EQ(again.getInt("Level"), 2);
}

TEST_F(PrefsTest, HalfWrittenTempFromACrashIsIgnoredAndReplaced) {
  Prefs before(path_);
  before.setInt("Level", 5);
  ASSERT_TRUE(before.flush());
  // The process died after writing part of the next store, before the rename.
  writeBytes(path_ + ".tmp", R"({"version":1,"ints":{"Level":6)");
  Log::clear();

  Prefs after(path_);
  after.load();
  EXPECT_EQ(after.getInt("Level"), 5);
  EXPECT_TRUE(Log::lines().empty());
  after.setInt("Level", 6);
  ASSERT_TRUE(after.flush());
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  Prefs again(path_);
  again.load();
  EXPECT_EQ(again.getInt("Level"), 6);
}

TEST_F(PrefsTest, TextThatIsNotUtf8DoesNotBlockFlushes) {
  // A JSON writer refuses such bytes; the store must not then fail every flush from here on.
  Prefs prefs(path_);
  prefs.setString("name", "\xff\xfe");
  prefs.setInt("Level", 9);
  ASSERT_TRUE(prefs.flush());
  Prefs again(path_);
  again.load();
  EXPECT_EQ(again.getInt("Level"), 9);
  EXPECT_TRUE(again.hasKey("name"));
  EXPECT_TRUE(asideFiles(path_).empty());
}

#ifndef __EMSCRIPTEN__
TEST(PrefsDefaultPath, FollowsTheXdgDataFolder) {
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  };
  const std::optional<std::string> xdg = saved("XDG_DATA_HOME");
  const std::optional<std::string> home = saved("HOME");

  struct Case {
    const char* xdg;  // nullptr: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/data/user", "/data/user/Vexlorn/prefs.json"},
      {nullptr, "/home/ann/.local/share/Vexlorn/prefs.json"},
      {"", "/home/ann/.local/share/Vexlorn/prefs.json"},
      {"relative/data", "/home/ann/.local/share/Vexlorn/prefs.json"},
  };
  ::setenv("HOME", "/home/ann", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg != nullptr ? c.xdg : "(unset)");
    if (c.xdg != nullptr)
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Prefs::defaultPath("Vexlorn"), c.expected);
  }

  if (xdg)
    ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  if (home)
    ::setenv("HOME", home->c_str(), 1);
  else
    ::unsetenv("HOME");
}
#endif

}  // namespace
}  // namespace vx
