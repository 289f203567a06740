// The flat JSON document the loader reads scene files into: the same values nlohmann::json
// reads from the same text (the real content's files and a table of awkward cases), refusals
// where nlohmann refuses, and a scene definition built from it equal, field by field, to the
// one built from nlohmann's values.
#include "engine/content/json_doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "engine/content/loader.h"
#include "engine/content/whole_file.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Three parent_path steps climb from this source file through engine/content and engine to the
// root of the tree, where content lies beside engine. The source tree must therefore still be in
// place when the tests run.
const fs::path kContent = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content";

// The value nlohmann reads, kind for kind (json's == takes 1 and 1.0 for equal; dump does not).
void expectSame(const std::string& text, const std::string& what) {
  // parse takes the text over when it succeeds, so it gets a copy: the untouched original is still
  // needed for nlohmann's reading and as the label of a failure.
  std::string copy = text;
  JsonDoc doc;
  // A failed ASSERT leaves only this helper, so a caller looping over many texts goes on to the
  // next one.
  ASSERT_TRUE(doc.parse(copy, 256)) << what;
  const json want = json::parse(text);
  const json got = doc.root().toJson();
  EXPECT_EQ(got, want) << what;
  EXPECT_EQ(got.dump(), want.dump()) << what;
  // The same kinds all the way down (0 unsigned, -0 signed, 1.0 a float).
  std::vector<std::pair<const json*, const json*>> stack{{&got, &want}};
  // The walk pairs each value with its counterpart and keeps pointers into got and want, neither
  // of which changes meanwhile. It is needed beside the two comparisons above because a signed 7
  // and an unsigned 7 are equal and both dump as 7; only type() tells them apart.
  while (!stack.empty()) {
    auto [a, b] = stack.back();
    stack.pop_back();
    // The types must agree before going down: the tests below look at a alone, and b is then
    // indexed as the same kind of container.
    ASSERT_EQ(a->type(), b->type()) << what << ": " << b->dump();
    if (a->is_array())
      for (size_t i = 0; i < a->size(); ++i) stack.push_back({&(*a)[i], &(*b)[i]});
    if (a->is_object())
      for (auto it = a->begin(); it != a->end(); ++it) stack.push_back({&*it, &b->at(it.key())});
  }
}

TEST(JsonDoc, ReadsTheRealContentAsNlohmannDoes) {
  std::vector<fs::path> files = {kContent / "Game.scene.json", kContent / "scene" / "main.json",
                                 kContent / "pictures.json", kContent / "sounds.json"};
  for (const auto& e : fs::directory_iterator(kContent / "levels")) files.push_back(e.path());
  // A guard against passing on a nearly empty folder: four files are named above, so levels has to
  // supply at least 57 more. Every entry there is taken whatever its extension, so a stray file
  // that is not JSON fails the test.
  ASSERT_GT(files.size(), 60u);
  for (const auto& f : files) {
    std::string text;
    ASSERT_TRUE(readWholeFile(f.string(), text)) << f;
    expectSame(text, f.string());
  }
}

TEST(JsonDoc, ReadsAwkwardValuesAsNlohmannDoes) {
  // Several cases come in pairs around a limit. For instance 9007199254740993 is 2^53 + 1: as a
  // whole number it keeps every digit, while with .0 it becomes a double and rounds to
  // 9007199254740992. Likewise 1e22 is a power of ten a double holds exactly and 1e23 is not.
  const char* cases[] = {
      "0",
      "-0",
      "7",
      "-7",
      "18446744073709551615",  // the largest unsigned
      "18446744073709551616",  // one more: a double
      "-9223372036854775808",  // the smallest signed
      "-9223372036854775809",  // one less: a double
      "123456789012345678901234567890",
      "1.0",
      "-0.0",
      "1.5e3",
      "1E-2",
      "2.5e+10",
      "0.1",
      "1e308",
      "4.9e-324",
      "0.3",
      "3.14159265358979",
      "12345678901234.5",   // 15 digits
      "123456789012345.6",  // 16
      "9007199254740993",
      "9007199254740993.0",
      "1e22",
      "1e23",
      "1.5e-22",
      "1.5e-23",
      "0.000000000000000000000015",
      "0e99999",
      "1.7976931348623157e308",
      "true",
      "false",
      "null",
      " \t\r\n [ ] ",
      "{}",
      "[[], {}, [[1]], {\"a\": {\"b\": []}}]",
      R"("")",
      R"("plain")",
      R"("\" \\ \/ \b \f \n \r \t")",
      R"("\u00e9\u0416\u20AC \ud83c\udf4e \u0000 end")",
      "\"\xd0\x91\xd0\xb5\xd0\xb3 \xe2\x82\xac \xf0\x9f\x8d\x8e \x7f\"",
      // Keys sorted by byte, the last of a repeated key kept where the first stood in order.
      R"({"b": 1, "a": 2, "B": 3, "a": 4, "\u00e9": 5, "é2": 6, "": 7})",
      R"({"x": {"k": 1, "k": {"deep": [1, 2]}}, "x": [3]})",
      R"({"name": "Apple", "position": [1.5, -2, 0], "components": [{"type": "T", "v": 1}]})",
  };
  for (const char* text : cases) expectSame(text, text);
}

// Decimal numbers of every length and scale around the exact shortcut's limits (15 digits,
// 10^22) read to the very double strtod gives.
TEST(JsonDoc, ReadsNumbersToTheNearestDouble) {
  // The fixed seed and plain remainders, in place of the library's distributions, give the same
  // 20000 numbers on each run and with each standard library, so a failure can be repeated.
  std::mt19937_64 random(20);
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) {
    // From 1 to 18 digits, on both sides of the 15-digit limit. Even eighteen nines stay below
    // 2^63, so a number left without point or exponent is a whole one that fits in 64 bits with
    // either sign.
    const int digits = 1 + static_cast<int>(random() % 18);
    std::string n = random() % 2 ? "-" : "";
    // The first digit is 1 to 9 because JSON refuses a leading zero, as in 01.
    n += static_cast<char>('1' + random() % 9);
    for (int d = 1; d < digits; ++d) n += static_cast<char>('0' + random() % 10);
    // The point goes in only with a digit on each side. For -123 the places 2 and 3 are accepted,
    // giving -1.23 and -12.3; place 1 would give -.123, which is not JSON. Any other draw leaves
    // the number whole.
    if (const size_t point = random() % (n.size() + 1); point > 1 && point < n.size())
      n.insert(n.begin() + static_cast<std::ptrdiff_t>(point), '.');
    // The exponent, -30 to 30, is added after the point is placed, so the point cannot land inside
    // it. With at most 18 digits the largest value stays below 1e48, far from overflowing a
    // double.
    if (random() % 2) {
      n += 'e';
      n += std::to_string(static_cast<int>(random() % 61) - 30);
    }
    if (i) text += ',';
    text += n;
  }
  expectSame(text + "]", "20000 numbers");
}

TEST(JsonDoc, RefusesWhatNlohmannRefusesAndKeepsTheText) {
  // Strings rather than char pointers, because one case holds a zero byte: its length of 10 is
  // given outright, counting both quotes and the zero. A pointer would end at that byte and test
  // an unclosed string instead.
  const std::string cases[] = {
      "",
      "   ",
      "[1, 2,]",
      "{\"a\": 1,}",
      "{\"a\" 1}",
      "{a: 1}",
      "[1 2]",
      "[",
      "{\"a\": [1, 2}",
      "01",
      "-",
      "1.",
      ".5",
      "+1",
      "1e",
      "1e+",
      "0x10",
      "1e999",  // no double holds it
      "-1e999",
      "NaN",
      "tru",
      "nulll",
      "[1] 2",
      "'single'",
      "\"open",
      "\"tab\there\"",
      std::string("\"nul\0here\"", 10),
      R"("\x41")",
      R"("\u12")",
      R"("\ud83c")",           // a high half alone
      R"("\ud83c\u0041")",     // followed by no low half
      R"("\udf4e")",           // a low half alone
      "\"\xc0\x80\"",          // an overlong form
      "\"\xed\xa0\x80\"",      // an encoded surrogate
      "\"\xf4\x90\x80\x80\"",  // past U+10FFFF
      "\"\xe2\x82\"",          // cut short
      "\"\x80\"",              // a lone continuation byte
      "\"\xff\"",
  };
  for (const std::string& text : cases) {
    std::string copy = text;
    JsonDoc doc;
    EXPECT_FALSE(doc.parse(copy, 256)) << text;
    EXPECT_TRUE(doc.empty()) << text;
    EXPECT_EQ(copy, text);
    // Checks the table itself: each text has to be refused by nlohmann too, so a case where only
    // the quick reader is stricter does not belong here.
    EXPECT_FALSE(json::accept(text)) << "nlohmann reads " << text;
  }
}

// What nlohmann reads but the quick reader leaves to it: the caller's fallback gives the same
// document.
TEST(JsonDoc, LeavesByteOrderMarksAndDeepNestingToTheFallback) {
  // The process id in the name keeps test runs going on at the same time from writing over each
  // other's case.json.
  const fs::path dir =
      fs::temp_directory_path() / ("vexlorn-json-doc-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    std::string text;
    size_t nesting;  // for the quick reader
    bool readable;   // by readJsonDoc, whose limit is the loader's
  };
  const std::string deep(ContentLoader::kMaxNesting, '[');
  // The last two cases sit on either side of the loader's limit. Exactly kMaxNesting lists, with
  // the quick reader allowed one less, are refused by it but read by the fallback; one list more
  // is too deep for both.
  const Case cases[] = {
      {"\xef\xbb\xbf{\"a\": [1]}", 256, true},
      {"[1, 2,]", 256, false},
      {deep + std::string(ContentLoader::kMaxNesting, ']'), ContentLoader::kMaxNesting - 1, true},
      {"[" + deep + std::string(ContentLoader::kMaxNesting + 1, ']'), ContentLoader::kMaxNesting,
       false},
  };
  for (const Case& c : cases) {
    std::string copy = c.text;
    JsonDoc quick;
    EXPECT_FALSE(quick.parse(copy, c.nesting));
    const fs::path file = dir / "case.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    ContentIssues viaDoc, viaJson;
    JsonDoc doc;
    json j;
    EXPECT_EQ(ContentLoader::readJsonDoc(file.string(), doc, viaDoc), c.readable);
    EXPECT_EQ(ContentLoader::readJsonFile(file.string(), j, viaJson), c.readable);
    // Both readers get the same file path, so their issues can be compared as whole text, for the
    // unreadable cases as well as the readable ones.
    EXPECT_EQ(viaDoc.show(), viaJson.show());
    if (c.readable) {
      EXPECT_EQ(doc.root().toJson(), j);
    }
  }
  fs::remove_all(dir);
}

// ---- the scene definition ----

// Every field of a component as text; references as the path of what they point at.
class FieldDump : public FieldVisitor {
 public:
  // Only a reference to the stream is kept, so the stream must outlive the visitor. Floats are
  // written with whatever precision the caller has set on it.
  explicit FieldDump(std::ostream& out) : out_(out) {}
  void visit(const char* n, bool& v) override { out_ << n << '=' << v << ' '; }
  void visit(const char* n, int& v) override { out_ << n << '=' << v << ' '; }
  void visit(const char* n, float& v) override { out_ << n << '=' << v << ' '; }
  void visit(const char* n, std::string& v) override { out_ << n << "=\"" << v << "\" "; }
  void visit(const char* n, Vec2& v) override { out_ << n << '=' << v.x << ',' << v.y << ' '; }
  void visit(const char* n, Vec3& v) override {
    out_ << n << '=' << v.x << ',' << v.y << ',' << v.z << ' ';
  }
  void visit(const char* n, Color& v) override {
    out_ << n << '=' << v.r << ',' << v.g << ',' << v.b << ',' << v.a << ' ';
  }
  void visit(const char* n, Picture& v) override { out_ << n << "=pic:" << v.name << ' '; }
  void visit(const char* n, SoundClip& v) override { out_ << n << "=snd:" << v.name << ' '; }
  void visit(const char* n, ObjRef& v) override { out_ << n << '=' << path(v.get()) << ' '; }
  void visit(const char* n, CompRefBase& v) override { out_ << n << '=' << comp(v) << ' '; }
  void visit(const char* n, std::vector<int>& v) override {
    out_ << n << "=[";
    for (int x : v) out_ << x << ',';
    out_ << "] ";
  }
  void visit(const char* n, std::vector<float>& v) override {
    out_ << n << "=[";
    for (float x : v) out_ << x << ',';
    out_ << "] ";
  }
  void visit(const char* n, std::vector<std::string>& v) override {
    out_ << n << "=[";
    for (auto& x : v) out_ << '"' << x << "\",";
    out_ << "] ";
  }
  void visit(const char* n, std::vector<Picture>& v) override {
    out_ << n << "=[";
    for (auto& x : v) out_ << x.name << ',';
    out_ << "] ";
  }
  void visit(const char* n, std::vector<ObjRef>& v) override {
    out_ << n << "=[";
    for (auto& x : v) out_ << path(x.get()) << ',';
    out_ << "] ";
  }
  void visit(const char* n, CompRefListBase& v) override {
    out_ << n << "=[";
    for (size_t i = 0; i < v.size(); ++i) out_ << comp(v.at(i)) << ',';
    out_ << "] ";
  }
  // Every slot of the argument is written whatever its kind, so a difference in a slot the kind
  // does not use shows up too.
  void visit(const char* n, std::vector<Binding>& v) override {
    out_ << n << "=[";
    for (auto& b : v)
      out_ << path(b.target.get()) << '.' << b.method << '(' << static_cast<int>(b.arg.kind) << ':'
           << b.arg.b << ':' << b.arg.i << ':' << b.arg.f << ':' << b.arg.s << "),";
    out_ << "] ";
  }

 private:
  // Two builds of a scene hold different objects at different addresses, but their paths can be
  // compared. An empty reference is written as a dash.
  static std::string path(const GameObject* o) { return o ? o->path() : "-"; }
  static std::string comp(const CompRefBase& r) {
    const Component* c = r.getBase();
    return c ? path(&c->gameObject()) + "#" + c->typeName() : "-";
  }
  std::ostream& out_;
};

// Depth serves only as indentation: components are set two spaces deeper than their object and
// children one, so the text shows the shape of the tree as well as the values.
void dumpObject(GameObject& o, std::ostream& out, int depth) {
  const Vec3 p = o.localPosition(), s = o.localScale();
  out << std::string(static_cast<size_t>(depth), ' ') << o.name() << " tag=" << o.tag()
      << " layer=" << o.layer() << " active=" << o.activeSelf() << " at=" << p.x << ',' << p.y
      << ',' << p.z << " rot=" << o.localRotation() << " scale=" << s.x << ',' << s.y << ',' << s.z
      << '\n';
  for (auto& c : o.components()) {
    out << std::string(static_cast<size_t>(depth) + 2, ' ') << c->typeName()
        << " enabled=" << c->enabled() << ' ';
    FieldDump fields(out);
    c->fields(fields);
    out << '\n';
  }
  for (auto& child : o.children()) dumpObject(*child, out, depth + 1);
}

std::string dump(const SceneDef& def) {
  std::ostringstream out;
  // With the default six digits, 0.1f and the next float up would both print as 0.1 and their
  // difference would be lost; with nine they print as 0.100000001 and 0.100000009.
  out.precision(9);  // every float exactly
  out << def.name << '\n';
  for (auto& root : def.roots) dumpObject(*root, out, 0);
  for (auto& [name, t] : def.templates) {
    out << '@' << name << '\n';
    dumpObject(*t, out, 1);
  }
  return out.str();
}

TEST(JsonDoc, TheGameSceneIsTheSameBuiltFromEitherReading) {
  Log::setEcho(false);
  ContentIssues namesIssues;
  std::set<std::string> pictures, sounds;
  ASSERT_TRUE(
      ContentLoader::readNames((kContent / "pictures.json").string(), pictures, namesIssues));
  ASSERT_TRUE(ContentLoader::readNames((kContent / "sounds.json").string(), sounds, namesIssues));
  // One loader, given its picture and sound names before any scene is built, serves both builds,
  // so the names cannot be what makes them differ.
  ContentLoader loader;
  loader.setPictures(pictures);
  loader.setSounds(sounds);

  ContentIssues quickIssues;
  auto quick = loader.loadScene((kContent / "Game.scene.json").string(), quickIssues);
  ASSERT_TRUE(quick);
  ASSERT_FALSE(quickIssues.hasErrors()) << quickIssues.show();

  // The second build gets its values from readJsonFile, file by file: main first, then the levels
  // in the order expand returns them. dump writes roots in the order they stand, so order counts
  // in the comparison.
  std::vector<std::pair<std::string, json>> files;
  for (const std::string& name : {std::string("scene/main.json")}) {
    json j;
    ContentIssues issues;
    ASSERT_TRUE(ContentLoader::readJsonFile((kContent / name).string(), j, issues));
    files.emplace_back((kContent / name).string(), std::move(j));
  }
  // The names come back relative to the content folder, which is why it is joined to them again
  // below.
  for (const std::string& name : ContentLoader::expand(kContent.string(), "levels/*.json")) {
    json j;
    ContentIssues issues;
    ASSERT_TRUE(ContentLoader::readJsonFile((kContent / name).string(), j, issues));
    files.emplace_back((kContent / name).string(), std::move(j));
  }
  ContentIssues jsonIssues;
  // dump writes the scene's name first, so the name given here has to match the one loadScene gave
  // the other definition.
  auto viaJson = loader.buildScene("Game", files, jsonIssues);
  ASSERT_FALSE(jsonIssues.hasErrors()) << jsonIssues.show();
  // Without this, two definitions with no objects at all would compare as equal and the test would
  // prove nothing.
  ASSERT_GT(quick->roots.size(), 0u);
  EXPECT_EQ(dump(*quick), dump(*viaJson));
}

}  // namespace
}  // namespace vx
