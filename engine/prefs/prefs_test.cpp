#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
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

  // Temporary files of flushes beside `path`.
  static std::vector<fs::path> tempFiles(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + ".tmp-";
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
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
  EXPECT_TRUE(tempFiles(path).empty());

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
  EXPECT_FALSE(again.hasKey("missing"));
  EXPECT_EQ(again.getInt("missing", 3), 3);
  EXPECT_TRUE(Log::lines().empty());
  // Each key kept its type; reading it as the other type is a warning, once per key.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(again.getString("Level", "def"), "def");
    EXPECT_EQ(again.getInt("Имя", 77), 77);
  }
  EXPECT_EQ(countLines(LogLevel::Warning, "\"Level\""), 1);
  EXPECT_EQ(countLines(LogLevel::Warning, "\"Имя\""), 1);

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
    EXPECT_TRUE(tempFiles(c.path).empty());
    Prefs again(c.path);
    again.load();
    EXPECT_EQ(again.getInt("Level"), 7);
    EXPECT_EQ(again.getString("Name"), "Вера");
  }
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
  EXPECT_TRUE(tempFiles(path_).empty());
  Prefs again(path_);
  again.load();
  EXPECT_EQ(again.getInt("Level"), 2);
}

TEST_F(PrefsTest, HalfWrittenTempFromACrashIsIgnoredAndRemoved) {
  Prefs before(path_);
  before.setInt("Level", 5);
  ASSERT_TRUE(before.flush());
  // Processes died after writing part of the next store, before the rename (older builds wrote
  // to one fixed name).
  writeBytes(path_ + ".tmp-Ab12Cd", R"({"version":1,"ints":{"Level":6)");
  writeBytes(path_ + ".tmp", R"({"version":1,"ints":{"Level":6)");
  Log::clear();

  Prefs after(path_);
  after.load();
  EXPECT_EQ(after.getInt("Level"), 5);
  EXPECT_TRUE(Log::lines().empty());
  EXPECT_TRUE(tempFiles(path_).empty());
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  after.setInt("Level", 6);
  ASSERT_TRUE(after.flush());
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

// Each system call of a flush failing in turn (and a disk that takes a few bytes per write):
// the old file stays as it was, no temporary file is left, one error is logged, the values stay
// in memory, and once the disk behaves the next flush saves them.
TEST_F(PrefsTest, FailingFileCallsKeepTheOldFile) {
  struct Case {
    const char* name;
    std::function<void(PrefsFileOps&)> breakIt;
    bool fails;
  };
  const PrefsFileOps real = PrefsFileOps::system();
  auto failWith = [](int code) {
    return [code](auto&&...) -> int {
      errno = code;
      return -1;
    };
  };
  const std::vector<Case> cases = {
      {"short writes",
       [&](PrefsFileOps& o) {
         o.write = [&](int fd, const void* d, size_t n) {
           return real.write(fd, d, std::min<size_t>(n, 7));
         };
       },
       false},
      {"disk full half way",
       [&](PrefsFileOps& o) {
         o.write = [&, calls = 0](int fd, const void* d, size_t n) mutable -> ssize_t {
           if (calls++ == 0) return real.write(fd, d, n / 2);
           errno = ENOSPC;
           return -1;
         };
       },
       true},
      {"write I/O error", [&](PrefsFileOps& o) { o.write = failWith(EIO); }, true},
      {"write takes nothing",
       [](PrefsFileOps& o) { o.write = [](int, const void*, size_t) -> ssize_t { return 0; }; },
       true},
      {"fsync fails", [&](PrefsFileOps& o) { o.fsync = failWith(EIO); }, true},
      {"rename fails", [&](PrefsFileOps& o) { o.rename = failWith(EACCES); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      Prefs old(path_);
      old.setInt("Level", 2);
      ASSERT_TRUE(old.flush());
    }
    const std::string oldBytes = readBytes(path_);
    Log::clear();

    Prefs prefs(path_);
    prefs.load();
    PrefsFileOps broken = real;
    c.breakIt(broken);
    prefs.setFileOps(broken);
    prefs.setInt("Level", 3);
    prefs.setString("TimerBB", std::string(5000, '9'));  // several short writes' worth
    EXPECT_EQ(prefs.flush(), !c.fails);
    EXPECT_EQ(prefs.flush(), !c.fails);
    EXPECT_TRUE(tempFiles(path_).empty());
    EXPECT_EQ(prefs.getInt("Level"), 3);
    if (c.fails) {
      EXPECT_EQ(readBytes(path_), oldBytes);
      EXPECT_EQ(countLines(LogLevel::Error, path_), 1);
      prefs.setFileOps(real);
      EXPECT_TRUE(prefs.flush());
    } else {
      EXPECT_TRUE(Log::lines().empty());
    }
    Prefs again(path_);
    again.load();
    EXPECT_EQ(again.getInt("Level"), 3);
    EXPECT_EQ(again.getString("TimerBB").size(), 5000u);
  }
}

// A file that exists but cannot be read is not a broken store: it stays where it is, untouched,
// the game plays on defaults and says so, and nothing is written over it.
TEST_F(PrefsTest, FileThatCannotBeReadIsLeftAsItIs) {
  const PrefsFileOps real = PrefsFileOps::system();
  struct Case {
    const char* name;
    std::function<void(PrefsFileOps&)> breakIt;
  };
  const std::vector<Case> cases = {
      {"permission denied",
       [](PrefsFileOps& o) {
         o.openRead = [](const char*) {
           errno = EACCES;
           return -1;
         };
       }},
      {"read error",
       [](PrefsFileOps& o) {
         o.read = [](int, void*, size_t) -> ssize_t {
           errno = EIO;
           return -1;
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Prefs old(path_);
      old.load();
      old.setInt("Level", 40);
      ASSERT_TRUE(old.flush());
    }
    const std::string oldBytes = readBytes(path_);
    Log::clear();
    Prefs prefs(path_);
    PrefsFileOps broken = real;
    c.breakIt(broken);
    prefs.setFileOps(broken);
    prefs.load();
    EXPECT_FALSE(prefs.hasKey("Level"));
    EXPECT_EQ(countLines(LogLevel::Error, path_), 1);
    prefs.setInt("Level", 1);
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(prefs.getInt("Level"), 1);
    EXPECT_EQ(readBytes(path_), oldBytes);
    EXPECT_TRUE(asideFiles(path_).empty());
  }
  // The real thing, where the tests do not run as root (root reads it anyway).
  if (::geteuid() != 0) {
    fs::permissions(path_, fs::perms::none);
    Prefs prefs(path_);
    prefs.load();
    prefs.setInt("Level", 1);
    EXPECT_FALSE(prefs.flush());
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    Prefs again(path_);
    again.load();
    EXPECT_EQ(again.getInt("Level"), 40);
  }
}

TEST_F(PrefsTest, StoreBehindASymbolicLinkIsWrittenThroughIt) {
  const fs::path real = dir_ / "elsewhere" / "real.json";
  fs::create_directories(real.parent_path());
  fs::create_symlink(fs::path("elsewhere") / "real.json", path_);  // relative, not yet there
  Prefs prefs(path_);
  prefs.load();
  prefs.setInt("Level", 4);
  ASSERT_TRUE(prefs.flush());
  prefs.setInt("Level", 5);
  ASSERT_TRUE(prefs.flush());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path_)));
  Prefs again(real.string());
  again.load();
  EXPECT_EQ(again.getInt("Level"), 5);
  // A broken store behind the link is set aside where it is; the link stays.
  writeBytes(real, "junk");
  Prefs broken(path_);
  broken.load();
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path_)));
  EXPECT_EQ(asideFiles(real.string()).size(), 1u);
}

TEST_F(PrefsTest, DuplicateKeysAreWarnedOnceEach) {
  writeBytes(path_, R"({"version":1,"ints":{"Level":3,"Level":5,"Help":1,"Help":2,"Help":4},)"
                    R"("strings":{"TimerBB":"a","TimerBB":"b"}})");
  Prefs prefs(path_);
  prefs.load();
  EXPECT_EQ(prefs.getInt("Level"), 5);
  EXPECT_EQ(prefs.getInt("Help"), 4);
  EXPECT_EQ(prefs.getString("TimerBB"), "b");
  for (const char* key : {"\"Level\"", "\"Help\"", "\"TimerBB\""}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(countLines(LogLevel::Warning, key), 1);
  }
  EXPECT_EQ(Log::lines().size(), 3u);
  EXPECT_TRUE(asideFiles(path_).empty());
}

// Two windows of the game on one store: each keeps the other's keys, deletions included.
TEST_F(PrefsTest, TwoProcessesOnOneStoreKeepEachOthersKeys) {
  Prefs first(path_), second(path_);
  first.load();
  second.load();
  first.setInt("Level", 5);
  first.setString("Gone", "x");
  ASSERT_TRUE(first.flush());
  second.setInt("Help", 7);
  ASSERT_TRUE(second.flush());
  EXPECT_EQ(second.getInt("Level"), 5) << "a flush brings in what the other process saved";
  first.deleteKey("Gone");
  first.setInt("Level", 6);
  ASSERT_TRUE(first.flush());
  Prefs third(path_);
  third.load();
  EXPECT_EQ(third.getInt("Level"), 6);
  EXPECT_EQ(third.getInt("Help"), 7);
  EXPECT_FALSE(third.hasKey("Gone"));
  // Emptying the store is this process's whole answer.
  third.deleteAll();
  third.setInt("Exit", 1);
  ASSERT_TRUE(third.flush());
  Prefs fourth(path_);
  fourth.load();
  EXPECT_FALSE(fourth.hasKey("Level"));
  EXPECT_EQ(fourth.getInt("Exit"), 1);
}

// Real processes at once, each saving its own key on a large store while the others do and
// while readers start: nobody sees a broken file, nobody loses a key.
TEST_F(PrefsTest, ProcessesRacingOnOneStoreLoseNothing) {
  {
    Prefs big(path_);
    big.setString("padding", std::string(256 << 10, 'p'));
    ASSERT_TRUE(big.flush());
  }
  constexpr int kWriters = 4, kRounds = 12;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters + 1; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Log::setEcho(false);
      int status = 0;
      for (int round = 1; round <= kRounds && status == 0; ++round) {
        Prefs prefs(path_);
        prefs.load();
        if (!Log::lines().empty()) status = 3;  // a start saw something it could not read
        if (w == kWriters) continue;            // the reader
        prefs.setInt("writer" + std::to_string(w), round);
        if (!prefs.flush()) status = 4;
      }
      ::_exit(status);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child exit " << status;
  }
  Prefs after(path_);
  after.load();
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(after.getInt("writer" + std::to_string(w)), kRounds);
  EXPECT_EQ(after.getString("padding").size(), size_t{256} << 10);
  EXPECT_TRUE(asideFiles(path_).empty());
  EXPECT_TRUE(tempFiles(path_).empty());
}

// A real store cut at every byte, random bytes, deep nesting, huge values: each either loads
// whole or is set aside with a warning and the store starts empty; nothing in between, no crash.
TEST_F(PrefsTest, BrokenFilesOfEveryKindStartOnDefaults) {
  {
    Prefs real(path_);
    real.setInt("Level", 23);
    real.setInt("Exit", 23);
    real.setInt("Help", 5);
    real.setInt("localization", 0);
    real.setString("TimerBB", "00:41:07");
    real.setString("LastSession1", "2026-12-24 10:00:00");
    ASSERT_TRUE(real.flush());
  }
  const std::string whole = readBytes(path_);
  std::vector<std::pair<std::string, std::string>> files;
  for (size_t n = 0; n < whole.size(); ++n)
    files.push_back({"cut at " + std::to_string(n), whole.substr(0, n)});
  std::mt19937 random(20261225);
  for (int i = 0; i < 50; ++i) {
    std::string bytes(random() % 300, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    files.push_back({"random " + std::to_string(i), bytes});
  }
  files.push_back({"nested lists", R"({"version":1,"strings":{"x":)" + std::string(100000, '[') +
                                       std::string(100000, ']') + "}}"});
  files.push_back({"nested objects", R"({"version":1,"ints":)" + [] {
                     std::string s;
                     for (int i = 0; i < 100000; ++i) s += R"({"a":)";
                     return s + "1" + std::string(100000, '}');
                   }() + "}"});
  files.push_back({"huge int", R"({"version":1,"ints":{"Level":1e400}})"});
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    writeBytes(path_, bytes);
    Log::clear();
    Prefs prefs(path_);
    prefs.load();
    if (prefs.hasKey("Level")) {
      // Only the whole file (a cut that drops just the closing newline is whole too).
      EXPECT_EQ(prefs.getInt("Level"), 23);
      EXPECT_EQ(prefs.getString("LastSession1"), "2026-12-24 10:00:00");
      EXPECT_TRUE(Log::lines().empty());
      continue;
    }
    EXPECT_FALSE(prefs.hasKey("Exit"));
    EXPECT_FALSE(prefs.hasKey("TimerBB"));
    ASSERT_EQ(asideFiles(path_).size(), 1u);
    EXPECT_EQ(readBytes(asideFiles(path_)[0]), bytes);
    EXPECT_EQ(countLines(LogLevel::Warning, path_), 1);
  }
  // A huge but valid value loads.
  writeBytes(path_, R"({"version":1,"strings":{"TimerBB":")" + std::string(8 << 20, '9') + "\"}}");
  Prefs big(path_);
  big.load();
  EXPECT_EQ(big.getString("TimerBB").size(), size_t{8} << 20);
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
