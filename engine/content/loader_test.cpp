// Content loading: a valid file set builds the expected tree; every broken file is reported as
// file, object path and field.
#include "engine/content/loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include <unistd.h>

#include "engine/core/test_support.h"

namespace vx {
namespace {

using nlohmann::json;
using test::TestProbe;

// A button-like component: bindings, a colour, a picture, a sound and a list of numbers, with
// its own check (a negative delay is an error).
class TestLoaderButton : public Component {
  // The loader tests need one class that takes several kinds of field value, so that a single
  // component can stand in for a whole table of wrong types.
  VX_COMPONENT(TestLoaderButton)
 public:
  // Read from a list of {"target", "method", "arg"} objects. A bad entry is reported with its
  // index, such as "TestLoaderButton.onClick[0]".
  std::vector<Binding> onClick;
  Color tint;
  // A bare name in the file. The loader compares it with the list given to setPictures, so with
  // build() below "apple" passes and "plum" is an issue.
  Picture picture;
  SoundClip sound;
  // Items are checked one by one: [1, "x"] is reported at "numbers[1]", not for the list as a
  // whole.
  std::vector<int> numbers;
  bool flag = false;
  // Two numbers are enough for a vector here, and z then stays 0: [1, 2] reads as (1, 2, 0). A
  // single number is refused.
  Vec3 offset;
  float delay = 0;
  // The strings are the keys a scene file uses, and they also end up in the field part of an
  // issue, as "TestLoaderButton.tint". Renaming one here breaks the JSON texts and the expected
  // fields below.
  void fields(FieldVisitor& f) override {
    f("onClick", onClick);
    f("tint", tint);
    f("picture", picture);
    f("sound", sound);
    f("numbers", numbers);
    f("flag", flag);
    f("offset", offset);
    f("delay", delay);
  }
  // The name passed to error() becomes the issue's field as it is, without the class in front.
  // That is why the table below expects plain "delay" here but "TestLoaderButton.tint" for a value
  // the loader itself refuses.
  void check(ComponentCheck& c) const override {
    if (delay < 0) c.error("delay", "a delay cannot be negative");
  }
};
// Registration lets "type": "TestLoaderButton" in a file be found. It also puts the class among
// those that unusedClasses may list.
VX_REGISTER_COMPONENT(TestLoaderButton);

using Files = std::vector<std::pair<std::string, json>>;

// Builds from parsed JSON with a fresh loader and deliberately short name lists, so a case can
// name a picture or sound outside them. Issues go to the caller's list, and the definition comes
// back even when there are errors, which the test of many unknown fields relies on.
std::shared_ptr<SceneDef> build(const Files& files, ContentIssues& issues) {
  ContentLoader loader;
  loader.setPictures({"apple", "pear"});
  loader.setSounds({"tap"});
  return loader.buildScene("Game", files, issues);
}

// Covers each kind of value in one scene. Some references point ahead: "Canvas/Map" names
// "Levels", a later root of the same file, and "Level 1" names "Level 2", which only the next file
// makes. They can resolve only after the objects of all files exist.
TEST(ContentLoader, ValidFilesBuildTheExpectedTree) {
  // The order of the entries matters: the two level files name "Levels" as parent, so the file
  // that makes it has to come before them.
  Files files = {
      {"main.json", json::parse(R"({
        "objects": [
          {"name": "Canvas", "children": [
             {"name": "Map", "tag": "Panel", "layer": 5, "active": false, "position": [1, 2, 3],
              "rotation": 45, "scale": [2, 3],
              "components": [
                {"type": "TestProbe", "value": -4, "speed": 2, "label": "Ôîíîâàÿ Ìóçûêà",
                 "target": "Levels", "peer": "Canvas/Map", "targets": ["Levels", null],
                 "peers": ["Canvas/Map"]},
                {"type": "TestLoaderButton", "enabled": false, "tint": "#ff000080",
                 "picture": "apple", "sound": "tap", "numbers": [1, 2, 3], "flag": true,
                 "offset": [1, 2], "delay": 0.5,
                 "onClick": [{"target": "Canvas/Map", "method": "Ping", "arg": 3},
                             {"target": "@Success/Sound", "method": "Z"}]}]}]},
          {"name": "Levels"}],
        "templates": {"Success": {"name": "Marker", "children": [
          {"name": "Sound", "components": [{"type": "TestProbe", "target": "@Success"}]}]}}})")},
      {"levels/1.json", json::parse(R"({"parent": "Levels", "objects": [
          {"name": "Level 1", "components": [{"type": "TestProbe", "target": "Levels/Level 2"}]}]})")},
      {"levels/2.json", json::parse(R"({"parent": "Levels", "objects": [{"name": "Level 2"}]})")},
  };
  ContentIssues issues;
  auto def = build(files, issues);
  // Stops the test on any error, since the lines below dereference roots and children without
  // checking them.
  ASSERT_FALSE(issues.hasErrors()) << issues.show();
  // Two roots and not four: the objects of the level files hang under "Levels" instead of becoming
  // roots.
  ASSERT_EQ(def->roots.size(), 2u);
  GameObject& canvas = *def->roots[0];
  GameObject& map = *canvas.findChild("Map");
  EXPECT_EQ(map.path(), "Canvas/Map");
  EXPECT_EQ(map.tag(), "Panel");
  EXPECT_EQ(map.layer(), 5);
  EXPECT_FALSE(map.activeSelf());
  EXPECT_EQ(map.localPosition(), (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(map.localRotation(), 45);
  // A scale of two numbers gets 1 for z, while the two-number offset further down gets 0. A z of 0
  // would be a zero scale, which the loader refuses.
  EXPECT_EQ(map.localScale(), (Vec3{2, 3, 1}));
  // The objects of a definition are built but belong to no running scene.
  EXPECT_FALSE(map.inScene());

  auto* p = map.getComponent<TestProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->value, -4);
  EXPECT_FLOAT_EQ(p->speed, 2);
  EXPECT_EQ(p->label, "Ôîíîâàÿ Ìóçûêà");
  GameObject& levels = *def->roots[1];
  EXPECT_EQ(p->target.get(), &levels);
  // A component reference is written as the path of the object that carries it. "Canvas/Map" leads
  // to the TestProbe on that object, which here is the very probe that holds the reference.
  EXPECT_EQ(p->peer.get(), p);
  ASSERT_EQ(p->targets.size(), 2u);
  EXPECT_EQ(p->targets[0].get(), &levels);
  // A null in a list of references keeps its place as an empty entry, so the list still has two
  // items and later indexes do not shift.
  EXPECT_EQ(p->targets[1].get(), nullptr);
  EXPECT_EQ(p->peers[0], p);

  auto* b = map.getComponent<TestLoaderButton>();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->enabled());
  EXPECT_FLOAT_EQ(b->tint.r, 1);
  EXPECT_FLOAT_EQ(b->tint.g, 0);
  // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about
  // 0.502.
  EXPECT_NEAR(b->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(b->picture.name, "apple");
  EXPECT_EQ(b->sound.name, "tap");
  EXPECT_EQ(b->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(b->flag);
  EXPECT_EQ(b->offset, (Vec3{1, 2, 0}));
  ASSERT_EQ(b->onClick.size(), 2u);
  EXPECT_EQ(b->onClick[0].target.get(), &map);
  EXPECT_EQ(b->onClick[0].method, "Ping");
  // A whole number in "arg" is kept as an Int argument, not turned into a float while loading.
  EXPECT_EQ(b->onClick[0].arg.kind, MethodArg::Kind::Int);
  EXPECT_EQ(b->onClick[0].arg.i, 3);

  // Templates by their name in the file, and their parts.
  ASSERT_EQ(def->templates.count("Success"), 1u);
  // The key in "templates" and the object's own name may differ. Lookup and "@Success" paths go by
  // the key, while the object is still called "Marker".
  GameObject& success = *def->templates["Success"];
  EXPECT_EQ(success.name(), "Marker");
  GameObject& sound = *success.findChild("Sound");
  // "@Success/Sound" is followed from the template's root object to its child. The reference
  // points at the part inside the template itself, not at a copy.
  EXPECT_EQ(b->onClick[1].target.get(), &sound);
  EXPECT_EQ(sound.getComponent<TestProbe>()->target.get(), &success);

  // Objects of later files hang under the object an earlier file made, in file order.
  ASSERT_EQ(levels.children().size(), 2u);
  EXPECT_EQ(levels.child(0)->name(), "Level 1");
  EXPECT_EQ(levels.child(1)->name(), "Level 2");
  EXPECT_EQ(levels.child(0)->getComponent<TestProbe>()->target.get(), levels.child(1));
}

// Each broken file: the issue names the file, the object path and the field.
TEST(ContentLoader, EveryProblemIsReportedWithFileObjectAndField) {
  // One broken file and the single issue it must give.
  struct Case {
    const char* what;
    const char* json;
    // The path of the object at fault, parents included. Inside a template it starts with "@" and
    // the template's key, as in "@Win/Lid".
    const char* object;
    // "Class.key" for a field the loader reads, with an index for a list item. It is the plain key
    // for the object's own keys and for a component's own check, and the class name when the class
    // is unknown.
    const char* field;
    const char* message;  // a part of the message
  };
  // Every entry must hold exactly one fault, because the loop accepts exactly one error. The
  // binding cases with a wrong method or argument therefore also put a TestProbe on "A": its
  // target resolves, and only the method or the argument is left to complain about.
  const Case cases[] = {
      {"unknown component class",
       R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "A", "Nope",
       "unknown component class"},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "valu": 1}]}]})", "A",
       "TestProbe.valu", "unknown field"},
      {"string for a number",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "value": "3"}]}]})", "A",
       "TestProbe.value", "whole number"},
      {"fraction for a whole number",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "value": 1.5}]}]})", "A",
       "TestProbe.value", "whole number"},
      {"number out of range",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "value": 4294967296}]}]})",
       "A", "TestProbe.value", "32-bit"},
      {"number for a bool",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "flag": 1}]}]})",
       "A", "TestLoaderButton.flag", "true or false"},
      {"short vector",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "offset": [1]}]}]})",
       "A", "TestLoaderButton.offset", "expected [x, y"},
      {"bad colour",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "tint": "#ff00"}]}]})",
       "A", "TestLoaderButton.tint", "#rrggbb"},
      {"list item of the wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "numbers": [1, "x"]}]}]})",
       "A", "TestLoaderButton.numbers[1]", "whole number"},
      {"unknown picture",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "picture": "plum"}]}]})",
       "A", "TestLoaderButton.picture", "no picture \"plum\""},
      {"unknown sound",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "sound": "boom"}]}]})",
       "A", "TestLoaderButton.sound", "no sound \"boom\""},
      {"reference to nothing",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "TestProbe", "target": "A/C"}]}]}]})",
       "A/B", "TestProbe.target", "no object \"C\""},
      {"reference to nothing in a list",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "targets": ["A", "Z"]}]}]})",
       "A", "TestProbe.targets[1]", "no object \"Z\""},
      {"component reference to an object without it",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "peer": "B"}]}, {"name": "B"}]})",
       "A", "TestProbe.peer", "has no TestProbe"},
      {"ambiguous sibling names",
       R"({"objects": [{"name": "A", "children": [{"name": "Twin"}, {"name": "Twin"}]}]})",
       "A/Twin", "name", "share this name"},
      {"ambiguous root names",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "target": "R"}]}, {"name": "R"}, {"name": "R"}]})",
       "A", "TestProbe.target", "more than one"},
      {"reference into a missing template",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "target": "@Gone/Lid"}]}]})",
       "A", "TestProbe.target", "no template \"Gone\""},
      {"reference to a missing part of a template",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "target": "@T/Nope"}]}],
                                                      "templates": {"T": {"name": "T", "children": [{"name": "Lid"}]}}})",
       "A", "TestProbe.target", "no object \"Nope\""},
      {"a problem inside a template",
       R"({"templates": {"Win": {"name": "Marker", "children": [{"name": "Lid", "components": [{"type": "TestProbe", "value": true}]}]}}})",
       "@Win/Lid", "TestProbe.value", "whole number"},
      {"binding to a method nobody has",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}, {"type": "TestLoaderButton", "onClick": [{"target": "A", "method": "Pong"}]}]}]})",
       "A", "TestLoaderButton.onClick[0]", "no component on \"A\" has a method \"Pong\""},
      {"binding argument of the wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}, {"type": "TestLoaderButton", "onClick": [{"target": "A", "method": "Ping", "arg": "three"}]}]}]})",
       "A", "TestLoaderButton.onClick[0]", "wrong type"},
      {"binding without its argument",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}, {"type": "TestLoaderButton", "onClick": [{"target": "A", "method": "Toggle"}]}]}]})",
       "A", "TestLoaderButton.onClick[0]", "wrong type"},
      {"binding to nothing",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "onClick": [{"target": "Q", "method": "Z"}]}]}]})",
       "A", "TestLoaderButton.onClick[0]", "no object \"Q\""},
      {"a component's own check",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "delay": -1}]}]})",
       "A", "delay", "negative"},
      {"unknown key of an object", R"({"objects": [{"name": "A", "colour": 1}]})", "A", "colour",
       "unknown key"},
      {"object without a name", R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})", "A",
       "name", "needs a name"},
      {"parent that does not exist", R"({"parent": "Levels/None", "objects": [{"name": "A"}]})", "",
       "parent", "no object \"Levels\""},
      {"whole number of 2^64 - 1, which must not wrap to -1",
       R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sortingOrder": 18446744073709551615}]}]})",
       "A", "SpriteRenderer.sortingOrder", "32-bit"},
      {"layer of 2^32, which must not wrap to 0",
       R"({"objects": [{"name": "A", "layer": 4294967296}]})", "A", "layer", "0..31"},
      {"number beyond a float",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "speed": 1e39}]}]})", "A",
       "TestProbe.speed", "float"},
      {"vector beyond a float",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "offset": [0, 1e300]}]}]})",
       "A", "TestLoaderButton.offset", "float"},
      {"colour channel beyond a float",
       R"({"objects": [{"name": "A", "components": [{"type": "TestLoaderButton", "tint": [1e300, 0, 0]}]}]})",
       "A", "TestLoaderButton.tint", "0 to 1"},
      {"position beyond a float", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})", "A",
       "position", "float"},
      {"rotation beyond a float", R"({"objects": [{"name": "A", "rotation": 1e300}]})", "A",
       "rotation", "float"},
      {"zero scale", R"({"objects": [{"name": "A", "scale": [1, 0]}]})", "A", "scale",
       "scale of 0"},
      {"binding argument beyond 32 bits",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}, {"type": "TestLoaderButton", "onClick": [{"target": "A", "method": "Ping", "arg": 4294967296}]}]}]})",
       "A", "TestLoaderButton.onClick[0]", "out of range"},
      {"zero box size",
       R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider2D", "size": [0, 3]}]}]})",
       "A", "size", "above 0"},
      {"negative radius",
       R"({"objects": [{"name": "A", "components": [{"type": "CircleCollider2D", "radius": -2}]}]})",
       "A", "radius", "above 0"},
      {"zero 3D box",
       R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": [1, 1, 0]}]}]})",
       "A", "size", "above 0"},
      {"camera of no size",
       R"({"objects": [{"name": "A", "components": [{"type": "Camera", "orthographicSize": 0}]}]})",
       "A", "orthographicSize", "above 0"},
      {"negative picture size",
       R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "size": [-1, 4]}]}]})",
       "A", "size", "above 0"},
      {"disabled flag of the wrong type",
       R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "enabled": "no"}]}]})",
       "A", "TestProbe.enabled", "true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentIssues issues;
    // "levels/7.json" is only a label here. Nothing is read from disk, and the name has to come
    // back in the issue.
    build({{"levels/7.json", json::parse(c.json)}}, issues);
    // Exactly one, so a fault must not cause follow-on issues either. The assert also guards the
    // read of the first issue on the next line.
    ASSERT_EQ(issues.errorCount(), 1) << issues.show();
    const ContentIssue& i = issues.all()[0];
    EXPECT_EQ(i.file, "levels/7.json");
    EXPECT_EQ(i.object, c.object);
    EXPECT_EQ(i.field, c.field);
    EXPECT_NE(i.message.find(c.message), std::string::npos) << i.message;
    EXPECT_NE(i.show().find("levels/7.json"), std::string::npos);
  }
}

// Nesting beyond the stated limits is refused with the file named, whether it comes as a file
// (lists and objects) or as objects built from parsed JSON; neither may exhaust the stack.
TEST(ContentLoader, DeepNestingIsRefusedNamingTheFile) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const std::string dir = ::testing::TempDir() + "vx-deep-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/deep.json";
  // Each object opens two levels, its own brace and its list of children. With the outer object
  // and list, 5000 objects make 10002 levels and 100000 make 200002, both far beyond the 256 of
  // kMaxNesting.
  for (size_t depth : {size_t{5000}, size_t{100000}}) {
    SCOPED_TRACE(depth);
    {
      // The stream lives in its own block so that it is closed, and its text fully written, before
      // the file is read below.
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << R"({"objects": [)";
      // Only the openings are written here and the closings in the next loop, so the text is valid
      // JSON and nothing but its depth can be the reason for the refusal.
      for (size_t i = 0; i < depth; ++i) out << R"({"name": "n", "children": [)";
      for (size_t i = 0; i < depth; ++i) out << "]}";
      out << "]}";
    }
    ContentIssues issues;
    json j;
    EXPECT_FALSE(ContentLoader::readJsonFile(file, j, issues));
    ASSERT_EQ(issues.errorCount(), 1);
    EXPECT_EQ(issues.all()[0].file, file);
    EXPECT_NE(issues.all()[0].message.find("nested deeper than"), std::string::npos);
  }
  std::filesystem::remove_all(dir);

  // Built without the file check: objects deeper than the limit stop there (3 times the limit:
  // copies of JSON values recurse, so a test value stays shallow enough to copy).
  json top = json::object({{"name", "n"}});
  // Points at the innermost object so far. Each step adds a child to that object alone, so the
  // lists further out are not touched again and the pointer stays valid.
  json* at = &top;
  // Adds 300 objects below the top one, a chain of 301 where 100 are allowed.
  for (int i = 0; i < 3 * ContentLoader::kMaxObjectDepth; ++i) {
    (*at)["children"] = json::array({json::object({{"name", "n"}})});
    at = &(*at)["children"][0];
  }
  ContentIssues issues;
  build({{"levels/9.json", json::object({{"objects", json::array({top})}})}}, issues);
  // One issue for the whole chain: the loader stops at the first object too deep and does not
  // report each one below it.
  ASSERT_EQ(issues.errorCount(), 1) << issues.show();
  EXPECT_EQ(issues.all()[0].file, "levels/9.json");
  EXPECT_NE(issues.all()[0].message.find("deeper than"), std::string::npos);
  // Just within the limit builds.
  json ok = json::object({{"name", "n"}});
  at = &ok;
  // Starts at 1 because the top object counts too: 99 children below it make a chain of 100, with
  // the deepest object 99 levels down. One more would be at kMaxObjectDepth and refused.
  for (int i = 1; i < ContentLoader::kMaxObjectDepth; ++i) {
    (*at)["children"] = json::array({json::object({{"name", "n"}})});
    at = &(*at)["children"][0];
  }
  ContentIssues fine;
  build({{"levels/9.json", json::object({{"objects", json::array({ok})}})}}, fine);
  EXPECT_EQ(fine.errorCount(), 0) << fine.show();
}

// Files that are not JSON at all: an error naming the file and the place in it, never a throw.
TEST(ContentLoader, BrokenFilesAreClearErrors) {
  const std::string dir = ::testing::TempDir() + "vx-broken-" + std::to_string(::getpid());
  // Creates the test folder and, inside it, a folder whose name looks like a JSON file, for the
  // case that tries to read a folder.
  std::filesystem::create_directories(dir + "/a folder.json");
  struct Case {
    const char* name;
    std::string bytes;  // none written for the folder and the missing file
    const char* message;
  };
  // The truncated text is 32 characters long, so its error sits at column 33, just past the end.
  // The number 1e999 is well-formed JSON but too large for a double. The binary case gives its
  // length because a plain C string would end at the zero byte.
  const std::vector<Case> cases = {
      {"empty.json", "", "line 1, column 1"},
      {"truncated.json", R"({"objects": [{"name": "A", "posi)", "line 1, column 33"},
      {"huge number.json", R"({"objects": [{"name": "A", "rotation": 1e999}]})", "1e999"},
      {"not utf-8.json", "{\"objects\": [{\"name\": \"\xc3\x28\"}]}", "line 1, column"},
      {"binary.json", std::string("\x00\x01\xff\xfe", 4), "line 1, column 1"},
      {"a folder.json", "", "is a folder"},
      {"missing.json", "", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir + "/" + c.name;
    // "empty.json" has to exist with no bytes in it, so it is written although its text is empty.
    // The folder and the missing file have no bytes either and must not be created here.
    if (!c.bytes.empty() || std::string(c.name) == "empty.json")
      std::ofstream(file, std::ios::binary) << c.bytes;
    ContentIssues issues;
    json j;
    // Returning false is part of what is tested: an exception from the JSON parser that got out of
    // readJsonFile would fail the test.
    EXPECT_FALSE(ContentLoader::readJsonFile(file, j, issues));
    ASSERT_EQ(issues.errorCount(), 1);
    EXPECT_EQ(issues.all()[0].file, file);
    EXPECT_NE(issues.all()[0].message.find(c.message), std::string::npos) << issues.show();
  }
  std::filesystem::remove_all(dir);
}

// Objects that several files hang under one parent must not share a name there either.
TEST(ContentLoader, SiblingNamesClashAcrossFiles) {
  // Each file is fine by itself; the clash appears only once both hang an object called "Level"
  // under "Levels".
  ContentIssues issues;
  build({{"main.json", json::parse(R"({"objects": [{"name": "Levels"}]})")},
         {"levels/1.json", json::parse(R"({"parent": "Levels", "objects": [{"name": "Level"}]})")},
         {"levels/2.json", json::parse(R"({"parent": "Levels", "objects": [{"name": "Level"}]})")}},
        issues);
  ASSERT_EQ(issues.errorCount(), 1) << issues.show();
  // The file that comes second in order is blamed, since the name was still free when the first
  // one was built.
  EXPECT_EQ(issues.all()[0].file, "levels/2.json");
  EXPECT_EQ(issues.all()[0].object, "Levels/Level");
  EXPECT_EQ(issues.all()[0].field, "name");
}

// The argument 2 is written without a decimal point and must be accepted. A string for the same
// method is a wrong type in the table above.
TEST(ContentLoader, NumberArgumentOfAFloatMethodMayBeWhole) {
  ContentIssues issues;
  build({{"main.json", json::parse(R"({"objects": [{"name": "A", "components": [
                      {"type": "TestProbe"},
                      {"type": "TestLoaderButton", "onClick": [{"target": "A", "method": "Ping", "arg": 2}]}]}]})")}},
        issues);
  EXPECT_FALSE(issues.hasErrors()) << issues.show();
}

// A registered class that no test scene names.
class TestUnusedInContent : public Component {
  // Must stay out of the scene in the next test, which expects to find it among the unused
  // classes.
  VX_COMPONENT(TestUnusedInContent)
};
// unusedClasses starts from the registered classes, so without this line the class could not show
// up there.
VX_REGISTER_COMPONENT(TestUnusedInContent);

// A class counts as used wherever the scene carries it: on a root, on a child, inside a template.
TEST(ContentLoader, UnusedClassesAreTheRegisteredOnesNoObjectCarries) {
  // The two used classes sit where a look at the roots alone would miss them: one on a child, the
  // other on a child inside a template.
  ContentIssues issues;
  auto def = build({{"main.json", json::parse(R"({"objects": [{"name": "A", "children": [
                      {"name": "B", "components": [{"type": "TestLoaderButton"}]}]}],
                      "templates": {"T": {"name": "T", "children": [
                      {"name": "Lid", "components": [{"type": "TestProbe"}]}]}}})")}},
                   issues);
  ASSERT_FALSE(issues.hasErrors()) << issues.show();
  auto unused = ContentLoader::unusedClasses(*def);
  auto has = [&](const char* name) {
    return std::find(unused.begin(), unused.end(), name) != unused.end();
  };
  EXPECT_FALSE(has("TestLoaderButton"));
  EXPECT_FALSE(has("TestProbe"));
  EXPECT_TRUE(has("TestUnusedInContent"));
  EXPECT_TRUE(has("TestPickTarget"));
  // Callers may rely on alphabetical order, whatever the order in which the classes were
  // registered.
  EXPECT_TRUE(std::is_sorted(unused.begin(), unused.end()));
}

// File patterns expand in natural order: 2 before 10.
TEST(ContentLoader, PatternsExpandInNaturalOrder) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("vx_loader_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "levels");
  // Written out of order, so the expected result has to come from sorting. "notes.txt" is there to
  // be left out by the pattern.
  for (const char* n : {"10.json", "2.json", "1.json", "level 3.json", "level 21.json",
                        "level 100.json", "notes.txt", "0.json"})
    std::ofstream(dir / "levels" / n) << "{}";
  auto got = ContentLoader::expand(dir.string(), "levels/*.json");
  // Runs of digits compare by value, so "level 3" comes before "level 21" and that before "level
  // 100", where plain text order would put "level 100" first. Names that start with a digit come
  // before those that start with a letter.
  EXPECT_EQ(got, (std::vector<std::string>{"levels/0.json", "levels/1.json", "levels/2.json",
                                           "levels/10.json", "levels/level 3.json",
                                           "levels/level 21.json", "levels/level 100.json"}));
  EXPECT_EQ(ContentLoader::expand(dir.string(), "levels/level *.json").size(), 3u);
  // A name without a star comes back as it is. The folder holds no main.json, so expand does not
  // test whether such a file exists.
  EXPECT_EQ(ContentLoader::expand(dir.string(), "main.json"),
            std::vector<std::string>{"main.json"});

  // The index file: every file read, a pattern that matches nothing is an error.
  std::ofstream(dir / "Game.scene.json")
      << R"({"name": "Game", "files": ["levels/*.json", "missing/*.json"]})";
  ContentIssues issues;
  // The seven level files hold just "{}", which is a valid file with nothing to build. The one
  // error comes from the second pattern, and a definition is still returned.
  auto def = ContentLoader().loadScene((dir / "Game.scene.json").string(), issues);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(issues.errorCount(), 1) << issues.show();
  EXPECT_NE(issues.show().find("matches no file"), std::string::npos);

  // Ends inside an open list, so the parser runs out of text.
  std::ofstream(dir / "broken.json") << "{\"objects\": [";
  ContentIssues broken;
  json j;
  EXPECT_FALSE(ContentLoader::readJsonFile((dir / "broken.json").string(), j, broken));
  EXPECT_NE(broken.show().find("not valid JSON"), std::string::npos);
  fs::remove_all(dir);
}

// A component with more members than the builder marks without allocating: every unknown one
// is still named, in key order, and a known one past them is still read.
TEST(ContentLoader, UnknownFieldsAreNamedInAComponentOfManyMembers) {
  // Keys of a json object are kept sorted, so the forty "k" keys come first, then "type", "value"
  // and "zz". The known "value" therefore lies behind forty unknown members, and one more unknown
  // follows it.
  json probe = {{"type", "TestProbe"}, {"value", 7}, {"zz", true}};
  // The extra 0 gives "k00" to "k09", so that sorted order is also number order. Without it "k10"
  // would come before "k2".
  for (int i = 0; i < 40; ++i) probe[(i < 10 ? "k0" : "k") + std::to_string(i)] = i;
  ContentIssues issues;
  auto def =
      build({{"main.json", {{"objects", {{{"name", "Many"}, {"components", {probe}}}}}}}}, issues);
  std::string want;
  for (int i = 0; i < 40; ++i) {
    const std::string key = (i < 10 ? "k0" : "k") + std::to_string(i);
    want += "main.json: Many: TestProbe." + key + ": unknown field of TestProbe\n";
  }
  want += "main.json: Many: TestProbe.zz: unknown field of TestProbe\n";
  // Comparing the whole text checks order and count as well: a field missing, named twice or out
  // of order fails.
  EXPECT_EQ(issues.show(), want);
  // The 41 unknown fields are errors, yet the object is built and its good field is set.
  EXPECT_EQ(def->roots.at(0)->getComponent<TestProbe>()->value, 7);
}

#if !defined(__SANITIZE_ADDRESS__)
// The definition is built in the order a load copies it (each object, its list of components,
// the components, its list of children, then the children), each kind of block in address
// order; one built anew takes the blocks of the one freed before it; and every object still
// reads as its file says: its children, its components, their fields and their references.
TEST(ContentLoader, TheDefinitionLiesInCopyOrderAndReadsAsItsFile) {
  {
    // Blocks of the sizes a definition takes, freed in no order.
    std::vector<std::shared_ptr<GameObject>> old;
    // Each of the 64 rounds takes a block for an object and one for a component, plus the object's
    // list of components.
    for (int i = 0; i < 64; ++i) {
      old.push_back(makePooled<GameObject>("old"));
      old.back()->addComponent(ComponentRegistry::create("TestProbe"));
    }
    // The blocks are given back in this mixed order when the list goes out of scope, so the
    // definition below starts from free memory that is out of address order. The fixed seed makes
    // the mix the same on each run.
    std::shuffle(old.begin(), old.end(), std::mt19937(3));
  }
  // Roots of nested objects with no, one or two probes each; every probe refers to the next
  // object in file order (the last to the first), its value and label name its object.
  std::vector<std::string> paths;
  // Makes one object and, through itself, its children; a lambda cannot call itself by name, so it
  // is handed in as self. A root gets 3 children, each of these 2, then 1, then none. That is 16
  // objects per root and 48 in all.
  auto object = [&](const std::string& name, const std::string& parent, int kids,
                    auto& self) -> json {
    const std::string path = parent.empty() ? name : parent + "/" + name;
    // Recorded before the children are made, so the position in paths is the object's place in
    // file order. The checks at the end depend on this.
    paths.push_back(path);
    const int index = static_cast<int>(paths.size()) - 1;
    json o = {{"name", name}, {"components", json::array()}};
    // Objects get 0, 1 or 2 probes in turn by their index, so lists of different lengths, and
    // missing ones, are mixed through the tree.
    for (int c = 0; c < index % 3; ++c)
      o["components"].push_back(
          {{"type", "TestProbe"}, {"value", index * 10 + c}, {"label", path}});
    for (int k = 0; k < kids; ++k)
      o["children"].push_back(self("Child " + std::to_string(k), path, kids - 1, self));
    return o;
  };
  json roots = json::array();
  for (int r = 0; r < 3; ++r) roots.push_back(object("Root " + std::to_string(r), "", 3, object));
  size_t next = 0;
  // A second pass, because an object's target is the one after it, whose path is not known while
  // the first pass is still making the tree. It must walk in the same order as the first.
  auto point = [&](json& o, auto& self) -> void {
    // Counts up before reading, so the first object gets paths[1]. The last gets index 48 % 48 = 0
    // and points back to the first.
    const std::string& target = paths[++next % paths.size()];
    for (json& c : o["components"]) c["target"] = target;
    if (o.contains("children"))
      for (json& child : o["children"]) self(child, self);
  };
  for (json& r : roots) point(r, point);
  Files files = {{"main.json", {{"objects", roots}}}};
  // Each block of the definition in copy order, with its kind (object, component, or a list of
  // so many bytes).
  using Block = std::pair<const void*, size_t>;
  // Lists the address of each block in the order a copy would visit them. This walk is the order
  // the test demands, so a change to how definitions are copied has to be made here as well.
  auto blocksOf = [](const SceneDef& def) {
    std::vector<Block> blocks;
    auto walk = [&](const GameObject& o, auto& self) -> void {
      // Kind 0 marks an object and 1 a component. Lists use their size in bytes, which is larger
      // than 1, so the kinds cannot mix.
      blocks.push_back({&o, 0});
      const auto& comps = o.components();
      // Capacity, not size, gives the length of the block that was really taken. An empty list is
      // skipped, as it has no elements whose place matters.
      if (!comps.empty()) blocks.push_back({comps.data(), comps.capacity() * sizeof(comps[0])});
      for (auto& c : comps) blocks.push_back({c.get(), 1});
      const auto& kids = o.children();
      if (!kids.empty()) blocks.push_back({kids.data(), kids.capacity() * sizeof(kids[0])});
      for (auto& child : kids) self(*child, self);
    };
    for (auto& r : def.roots) walk(*r, walk);
    return blocks;
  };
  ContentIssues issues;
  // Holds addresses only. The definition of each round is freed at the end of that round, so these
  // pointers may be compared but never followed.
  std::vector<Block> before;
  // Two rounds, so that the later one already builds in memory a definition gave back, not only in
  // the shuffled blocks from above.
  for (int round = 0; round < 2; ++round) {
    auto def = build(files, issues);
    before = blocksOf(*def);
  }
  auto def = build(files, issues);
  ASSERT_FALSE(issues.hasErrors()) << issues.show();
  const std::vector<Block> blocks = blocksOf(*def);
  // Compares addresses and kinds one by one, so even two blocks that swapped places would fail.
  EXPECT_EQ(blocks, before) << "a definition built anew lies where the one freed before it lay";
  // Each kind in address order: the free blocks, then new memory (one step back where it
  // starts, one more where it goes on in a new chunk: the definition is a few kilobytes).
  std::map<size_t, std::vector<const void*>> byKind;
  // Blocks of one kind keep their copy order within their group, so each group can be tested for
  // rising addresses by itself.
  for (auto& [at, kind] : blocks) byKind[kind].push_back(at);
  for (auto& [kind, list] : byKind) {
    int back = 0;
    // Counts the steps that go back to a lower address. Addresses such as 5, 6, 1, 2 give one.
    for (size_t n = 1; n < list.size(); ++n) back += list[n] < list[n - 1];
    EXPECT_LE(back, 2) << "blocks of kind " << kind;
  }

  // The same walk as the one that filled paths, parent before children, so order[i] is the object
  // described by paths[i].
  std::vector<GameObject*> order;
  auto walk = [&](GameObject& o, auto& self) -> void {
    order.push_back(&o);
    for (auto& child : o.children()) self(*child, self);
  };
  for (auto& r : def->roots) walk(*r, walk);
  // The loop below uses one index for both lists, so it must not start if their lengths differ.
  ASSERT_EQ(order.size(), paths.size());
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    GameObject& o = *order[i];
    EXPECT_EQ(o.path(), paths[i]);
    // Each object has one child fewer than its parent, and a root has 3. The parent has at least
    // this one child, so the subtraction cannot go below 0.
    const size_t kids = o.parent() ? o.parent()->children().size() - 1 : 3;
    EXPECT_EQ(o.children().size(), kids);
    ASSERT_EQ(o.components().size(), i % 3);
    for (size_t c = 0; c < o.components().size(); ++c) {
      auto* p = dynamic_cast<TestProbe*>(o.components()[c].get());
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->object(), &o);
      // The value tells the object and the probe apart: object 5 has two probes, with 50 and 51.
      EXPECT_EQ(p->value, static_cast<int>(i * 10 + c));
      EXPECT_EQ(p->label, paths[i]);
      // Wraps round in the same way as the targets were given out: the last object refers to the
      // first.
      EXPECT_EQ(p->target.get(), order[(i + 1) % order.size()]);
    }
  }
}
#endif

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// A component whose check wants every level it names: run before the levels are in, it fails.
class TestLevelList : public Component {
  VX_COMPONENT(TestLevelList)
 public:
  std::vector<ObjRef> levels;
  void fields(FieldVisitor& f) override { f("levels", levels); }
  // Reports each empty entry under its own index. For a path that leads nowhere, this comes on top
  // of the loader's own issue about the reference, which is why the expected lists below hold both
  // "TestLevelList.levels[2]" and "levels[2]".
  void check(ComponentCheck& c) const override {
    for (size_t i = 0; i < levels.size(); ++i)
      if (!levels[i].raw()) c.error("levels[" + std::to_string(i) + "]", "is not set");
  }
};
VX_REGISTER_COMPONENT(TestLevelList);

namespace fs = std::filesystem;

// A scene folder: main.json with the level list and "Levels", and levels/N.json, which the
// index lets come later.
struct LaterScene {
  fs::path dir = fs::temp_directory_path() / ("vx_later_test_" + std::to_string(::getpid()));
  // The keys of levelFiles are file names inside "levels", the values their text. refs is put into
  // main.json as raw JSON and must be a complete list.
  explicit LaterScene(const std::map<std::string, std::string>& levelFiles,
                      const std::string& refs = R"(["Levels/0", "Levels/1", "Levels/2"])") {
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    std::ofstream(dir / "Game.scene.json")
        << R"({"name": "Game", "files": ["main.json", "levels/*.json"],
               "later": {"levels/*.json": "Levels/*"}})";
    std::ofstream(dir / "main.json") << R"({"objects": [
        {"name": "Manager", "components": [{"type": "TestLevelList", "levels": )"
                                     << refs << R"(}]},
        {"name": "Levels"}]})";
    for (auto& [name, text] : levelFiles) std::ofstream(dir / "levels" / name) << text;
  }
  ~LaterScene() { fs::remove_all(dir); }
  std::string index() const { return (dir / "Game.scene.json").string(); }
  // The loader is gone when this returns, so the build must carry what it needs by itself, the
  // picture list included. Only "apple" is known here, so "pear" is an error in these scenes.
  // Sounds are not checked.
  std::unique_ptr<SceneBuild> begin(ContentIssues& issues) const {
    ContentLoader loader;
    loader.setPictures({"apple"});
    return loader.beginScene(index(), issues);
  }
};

// One level with an inactive root named after its number and a probe that refers back to
// "Manager". The extra text lands inside the probe's braces, right after its target, so it has to
// start with a comma.
std::string level(int n, const std::string& extra = "") {
  return R"({"parent": "Levels", "objects": [{"name": ")" + std::to_string(n) +
         R"(", "active": false, "children": [{"name": "Apple", "components": [{"type": "TestProbe",
         "target": "Manager")" +
         extra + "}]}]}]}";
}

// Names in child order, which lets a test see the order in which files came in.
std::vector<std::string> names(const GameObject& o) {
  std::vector<std::string> out;
  for (auto& c : o.children()) out.push_back(c->name());
  return out;
}

const std::map<std::string, std::string> kGood = {
    {"0.json", level(0)}, {"1.json", level(1)}, {"2.json", level(2)}};

// The start builds none of the later files; one asked for comes alone, its references and the
// references to it settle, and a check that needs all of them waits until they are all in.
TEST(ContentLaterFiles, AFileAskedForComesAloneAndWhatWaitsForItSettles) {
  // Three later files, with a list in main.json that refers into each of them, so one wait ends
  // with every file that comes in.
  LaterScene scene(kGood);
  ContentIssues issues;
  auto build = scene.begin(issues);
  ASSERT_NE(build, nullptr);
  EXPECT_FALSE(issues.hasErrors()) << issues.show();  // the list's check waits
  const SceneDef& def = *build->def();
  // Taken once and used to the end of the test: later files are hung into this same object, and
  // the list component is filled in place too.
  GameObject* levels = def.roots[1].get();
  auto* list = def.roots[0]->getComponent<TestLevelList>();
  EXPECT_EQ(build->left(), 3u);
  EXPECT_TRUE(levels->children().empty());

  std::vector<std::string> added;
  build->added = [&](GameObject& o) { added.push_back(o.path()); };
  // Asks for a child inside the level; the file that holds "Levels/1" is built whole. Its only
  // reference goes to "Manager", which is already in, so no other file comes with it.
  EXPECT_TRUE(build->bringIn("Levels/1/Apple", issues)) << issues.show();
  EXPECT_EQ(names(*levels), std::vector<std::string>{"1"});
  // Called once, for the object hung under "Levels", and not again for the "Apple" inside it.
  EXPECT_EQ(added, std::vector<std::string>{"Levels/1"});
  EXPECT_EQ(list->levels[1].raw(), levels->child(0));
  // The entry for level 0 stays empty without an issue, because its file can still come.
  EXPECT_EQ(list->levels[0].raw(), nullptr);
  EXPECT_EQ(levels->child(0)->child(0)->getComponent<TestProbe>()->target.raw(),
            def.roots[0].get());
  // Asked again, or for an object of the start's files: nothing to build.
  EXPECT_TRUE(build->bringIn("Levels/1", issues));
  // "Manager" belongs to no later file. That counts as success, not as an error.
  EXPECT_TRUE(build->bringIn("Manager", issues));
  EXPECT_EQ(build->left(), 2u);

  EXPECT_TRUE(build->buildNext(issues));  // level 0, in the index's order
  // Children lie in the order their files came in, not by number: level 1 was asked for first, so
  // it stays ahead of level 0. Code must not take a child's index for its level number.
  EXPECT_EQ(names(*levels), (std::vector<std::string>{"1", "0"}));
  // Brings in level 2, the last one left, and then runs the list's check, which by now finds all
  // three entries set.
  EXPECT_TRUE(build->finish(issues)) << issues.show();
  EXPECT_EQ(build->left(), 0u);
  // False here only means that nothing is left. No issue is added for it, as the last line of the
  // test confirms.
  EXPECT_FALSE(build->buildNext(issues));
  for (size_t i = 0; i < 3; ++i) EXPECT_NE(list->levels[i].raw(), nullptr) << i;
  EXPECT_FALSE(issues.hasErrors()) << issues.show();
}

// Every problem is found whichever way the later files come (all at once, asked for one by one,
// in turn), named by file, object path and field, and only once.
TEST(ContentLaterFiles, ProblemsAreTheSameWhicheverWayTheFilesCome) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::string refs;
    // Complete lines as they are shown, without the folder in front. Their order is free, as both
    // sides are sorted before they are compared.
    std::vector<std::string> expected;
  };
  const std::string refs = R"(["Levels/0", "Levels/1", "Levels/2"])";
  // One fault can give several lines. When levels/2.json holds "Two" instead of "2", the file is
  // reported, then the reference that finds nothing, then the check that sees the empty entry.
  const std::vector<Case> cases = {
      {"a wrong picture in a later file",
       {{"0.json", level(0)},
        {"1.json", R"({"parent": "Levels", "objects": [{"name": "1", "components": [
           {"type": "TestLoaderButton", "picture": "pear"}]}]})"},
        {"2.json", level(2)}},
       refs,
       {"levels/1.json: Levels/1: TestLoaderButton.picture: no picture \"pear\" in the picture "
        "list"}},
      {"a reference from a later file to nothing",
       {{"0.json", level(0, R"(, "peer": "Manager/Nope")")},
        {"1.json", level(1)},
        {"2.json", level(2)}},
       refs,
       {"levels/0.json: Levels/0/Apple: TestProbe.peer: no object \"Nope\" under \"Manager\" (of "
        "\"Manager/Nope\")"}},
      {"a later file that does not hold its object",
       {{"0.json", level(0)},
        {"1.json", level(1)},
        {"2.json", R"({"parent": "Levels", "objects": [{"name": "Two"}]})"}},
       refs,
       {"levels/2.json: holds no \"Levels/2\" (the scene index says this file holds it)",
        "main.json: Manager: TestLevelList.levels[2]: no object \"2\" under \"Levels\" (of "
        "\"Levels/2\")",
        "main.json: Manager: levels[2]: is not set"}},
      {"a reference into a later file to an object it lacks",
       kGood,
       R"(["Levels/0", "Levels/1/Pear", "Levels/2"])",
       {"main.json: Manager: TestLevelList.levels[1]: no object \"Pear\" under \"Levels/1\" (of "
        "\"Levels/1/Pear\")",
        "main.json: Manager: levels[1]: is not set"}},
      {"a reference to a level no file holds",
       kGood,
       R"(["Levels/0", "Levels/1", "Levels/2", "Levels/9"])",
       {"main.json: Manager: TestLevelList.levels[3]: no object \"9\" under \"Levels\" (of "
        "\"Levels/9\")",
        "main.json: Manager: levels[3]: is not set"}},
  };
  // Makes the issues of different runs comparable: the folder is cut off the front, and sorting
  // hides the order of discovery, which depends on how the files came.
  auto lines = [](const ContentIssues& issues, const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& i : issues.all()) {
      std::string line = i.show();
      // Joining an empty name adds the closing separator, so the cut leaves "levels/1.json" with
      // no slash in front.
      const std::string prefix = (dir / "").string();
      if (line.rfind(prefix, 0) == 0) line = line.substr(prefix.size());
      out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LaterScene scene(c.files, c.refs);
    std::vector<std::string> expected = c.expected;
    std::sort(expected.begin(), expected.end());
    ContentIssues whole;
    ContentLoader loader;
    loader.setPictures({"apple"});
    // The first way: loadScene reads everything at once. It must return a definition in spite of
    // the errors, and its issues are checked against the same list as the other two ways.
    ASSERT_NE(loader.loadScene(scene.index(), whole), nullptr);
    EXPECT_EQ(lines(whole, scene.dir), expected);

    ContentIssues asked;
    auto build = scene.begin(asked);
    ASSERT_NE(build, nullptr);
    // Asked for in reverse order, so a result that depends on index order would show. What bringIn
    // returns is ignored, since a file with errors gives false.
    for (const char* path : {"Levels/2/Apple", "Levels/1", "Levels/0"}) build->bringIn(path, asked);
    // References that no later file satisfies, such as the one to "Levels/9", can be reported only
    // once nothing is left to wait for.
    build->finish(asked);
    EXPECT_EQ(lines(asked, scene.dir), expected);

    ContentIssues inTurn;
    build = scene.begin(inTurn);
    // buildNext gives false for a file with errors as well as at the end, so left() decides
    // whether to go on. The loop ends only because a file that failed no longer counts as left.
    // The condition does all the work, so the body is empty.
    while (build->buildNext(inTurn) || build->left() > 0) {
    }
    build->finish(inTurn);
    // Equal lists also mean no issue came twice, although finish runs after all files are in.
    EXPECT_EQ(lines(inTurn, scene.dir), expected);
  }
}

// The index's "later" part: each entry a file pattern of "files" and an object, a star in both.
TEST(ContentLaterFiles, ABrokenLaterEntryIsAnErrorOfTheIndex) {
  // Each pair is the value of "later" and a part of the expected issue. The faults are, in order:
  // a star in the pattern but none in the object, an object that is not a string, a pattern that
  // "files" does not list, and a list where an object is needed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"levels/*.json": "Levels"})", "later.levels/*.json: expected a file pattern"},
      {R"({"levels/*.json": 3})", "later.levels/*.json: expected a file pattern"},
      {R"({"other/*.json": "Levels/*"})", "later.other/*.json: matches none of the files"},
      {R"(["levels/*.json"])", "later: expected {FILES: OBJECT, ...}"},
  };
  for (auto& [later, message] : cases) {
    SCOPED_TRACE(later);
    LaterScene scene(kGood);
    // Replaces the good index that LaterScene wrote; opening the stream empties the old file. The
    // level files stay valid, so the index is the only thing wrong.
    std::ofstream(scene.dir / "Game.scene.json")
        << R"({"name": "Game", "files": ["main.json", "levels/*.json"], "later": )" << later << "}";
    ContentIssues issues;
    ContentLoader().beginScene(scene.index(), issues);
    // Looks for a part of the text only, because the issue also names the index file with its full
    // folder, which differs from run to run.
    EXPECT_NE(issues.show().find(message), std::string::npos) << issues.show();
  }
}

}  // namespace
}  // namespace vx
