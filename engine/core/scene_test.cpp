// Templates, scene loads from a parsed definition, objects kept across loads, searches by name
// and tag, engine state across loads, and references that notice removal.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/test_support.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::string>;

class Scene : public EngineTest {};

// A template whose component references its own child, a scene object and its own
// component; the scene object "Spawner" holds the template.
constexpr const char* kBoxScene = R"({
  "objects": [
    {"name": "Outside", "components": [{"type": "TestProbe", "value": 9}]},
    {"name": "Spawner", "components": [{"type": "TestProbe", "target": "@Box"}]},
    {"name": "Holder", "position": [100, 0], "rotation": 90, "scale": [2, 2]}],
  "templates": {
    "Box": {"name": "Box", "components": [
        {"type": "TestProbe", "value": 5, "target": "@Box/Lid", "peer": "@Box/Lid",
         "targets": ["Outside", "@Box", "@Box/Lid"], "peers": ["Outside", "@Box/Lid"]}],
      "children": [{"name": "Lid", "components": [{"type": "TestProbe", "value": 6,
                                                  "target": "@Box"}]}]}}})";

TEST_F(Scene, SpawnedTemplateReferencesPointIntoTheCopy) {
  load("S", kBoxScene);
  GameObject* tmpl = probe("Spawner").target.get();
  ASSERT_NE(tmpl, nullptr);
  EXPECT_FALSE(tmpl->inScene());
  GameObject* copy = probe("Spawner").instantiate(probe("Spawner").target, {3, 4, 0}, 30);
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->live());
  GameObject* lid = copy->child(0);
  TestProbe& box = *copy->getComponent<TestProbe>();
  TestProbe& lidProbe = *lid->getComponent<TestProbe>();
  GameObject* outside = engine.find("Outside");

  EXPECT_EQ(box.target.get(), lid);
  EXPECT_EQ(box.peer.get(), &lidProbe);
  EXPECT_EQ(lidProbe.target.get(), copy);
  ASSERT_EQ(box.targets.size(), 3u);
  // A reference to a scene definition's object resolves to that object's copy in the scene.
  EXPECT_EQ(box.targets[0].get(), outside);
  EXPECT_EQ(box.targets[1].get(), copy);
  EXPECT_EQ(box.targets[2].get(), lid);
  EXPECT_EQ(box.peers[0], outside->getComponent<TestProbe>());
  EXPECT_EQ(box.peers[1], &lidProbe);
  EXPECT_EQ(box.value, 5);

  // Placed where asked, and the template untouched: a deep copy.
  EXPECT_FLOAT_EQ(copy->position().x, 3);
  EXPECT_FLOAT_EQ(copy->position().y, 4);
  EXPECT_FLOAT_EQ(copy->rotation(), 30);
  box.value = 77;
  lid->setName("Changed");
  EXPECT_EQ(tmpl->getComponent<TestProbe>()->value, 5);
  EXPECT_EQ(tmpl->child(0)->name(), "Lid");
  EXPECT_TRUE(tmpl->activeSelf());
  EXPECT_FALSE(tmpl->inScene());
  EXPECT_EQ(tmpl->getComponent<TestProbe>()->target.raw(), tmpl->child(0));
}

TEST_F(Scene, SpawnUnderAParentWakesWhereItStands) {
  Vec3 seen{};
  reactions()["Box"] = [&](TestProbe& p, std::string_view hook) {
    if (hook == "awake") seen = p.gameObject().position();
  };
  load("S", kBoxScene);
  int spawns = 0;
  engine.onSpawn = [&](GameObject& original, GameObject& copy) {
    ++spawns;
    EXPECT_FALSE(original.inScene());
    EXPECT_TRUE(copy.inScene());
  };
  GameObject* holder = engine.find("Holder");
  GameObject* copy = engine.instantiate(*probe("Spawner").target.get(), {100, 10, 0}, 0, holder);
  EXPECT_EQ(copy->parent(), holder);
  EXPECT_NEAR(copy->position().x, 100, 1e-4);
  EXPECT_NEAR(copy->position().y, 10, 1e-4);
  EXPECT_NEAR(copy->localPosition().x, 5, 1e-4);  // (0, 10) turned back a quarter, halved
  EXPECT_NEAR(copy->localPosition().y, 0, 1e-4);
  EXPECT_NEAR(copy->rotation(), 0, 1e-4);
  EXPECT_NEAR(seen.x, 100, 1e-4);
  EXPECT_NEAR(seen.y, 10, 1e-4);
  EXPECT_EQ(spawns, 1);
  EXPECT_EQ(traceOf({"awake"}).back(), "Lid.awake");
}

// Copying a live object: references inside its subtree go to the copy, others stay.
TEST_F(Scene, CopyOfALiveObjectRemapsOnlyItsOwnSubtree) {
  load("S", R"({"objects": [
    {"name": "Other"},
    {"name": "Src", "components": [{"type": "TestProbe", "target": "Src/Kid",
                                    "targets": ["Other", "Src"]}],
     "children": [{"name": "Kid"}]}]})");
  GameObject& src = obj("Src");
  GameObject* copy = engine.instantiate(src);
  TestProbe& p = *copy->getComponent<TestProbe>();
  EXPECT_EQ(p.target.get(), copy->child(0));
  EXPECT_EQ(p.targets[0].get(), engine.find("Other"));
  EXPECT_EQ(p.targets[1].get(), copy);
  EXPECT_EQ(src.getComponent<TestProbe>()->target.get(), src.child(0));
}

// A component reference in a copy goes to the component in the same place on the copied object,
// counted without the components removed earlier in the frame (the copy leaves those out); a
// reference to a removed one stays on the original. Copied twice: the second copy must not take
// anything of the first.
TEST_F(Scene, CopiedComponentReferencesKeepTheirPlaceAmongTheirObjectsComponents) {
  load("S", R"({"objects": [
    {"name": "Src", "children": [{"name": "Kid", "components": [{"type": "TestProbe"}]}]}]})");
  GameObject& src = obj("Src");
  std::vector<TestProbe*> parts;
  for (int v = 1; v <= 4; ++v) {
    parts.push_back(src.addComponent<TestProbe>());
    parts.back()->value = v;
  }
  engine.destroy(parts[0]);  // removed; it leaves the list at the frame's end
  TestProbe& kid = *src.child(0)->getComponent<TestProbe>();
  kid.peers.items = {parts[3], parts[1], parts[0], parts[2]};
  parts[3]->peer = parts[2];
  parts[1]->peer = parts[3];
  for (int round = 0; round < 2; ++round) {
    GameObject* copy = engine.instantiate(src);
    ASSERT_EQ(copy->components().size(), 3u);
    auto copied = [&](int value) -> Component* {
      for (auto& c : copy->components())
        if (static_cast<TestProbe&>(*c).value == value) return c.get();
      return nullptr;
    };
    TestProbe& kidCopy = *copy->child(0)->getComponent<TestProbe>();
    std::vector<Component*> peers;
    for (auto& r : kidCopy.peers.items) peers.push_back(r.rawBase());
    EXPECT_EQ(peers, (std::vector<Component*>{copied(4), copied(2), parts[0], copied(3)}))
        << "copy " << round;
    EXPECT_EQ(static_cast<TestProbe*>(copied(4))->peer.rawBase(), copied(3)) << "copy " << round;
    EXPECT_EQ(static_cast<TestProbe*>(copied(2))->peer.rawBase(), copied(4)) << "copy " << round;
    EXPECT_EQ(copied(3)->object(), copy);
  }
}

TEST_F(Scene, SpawningAnInactiveTemplateGivesASleepingCopy) {
  load("S", R"({"objects": [{"name": "Spawner", "components": [{"type": "TestProbe",
                                                                "target": "@Off"}]}],
                "templates": {"Off": {"name": "Off", "active": false,
                                      "components": [{"type": "TestProbe"}]}}})");
  trace().clear();
  GameObject* copy = probe("Spawner").instantiate(probe("Spawner").target, {1, 2, 0});
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(trace(), Lines{});
  copy->setActive(true);
  EXPECT_EQ(trace(), (Lines{"Off.awake", "Off.onEnable"}));
}

// A template's reference to a scene object follows the running scene: to the copy of the
// current load, and to nothing once that copy is gone (never to the definition itself).
TEST_F(Scene, TemplateReferenceToSceneObjectFollowsTheRunningScene) {
  auto def = sceneFrom("S", kBoxScene);
  engine.addScene(def);
  engine.addScene(sceneFrom("Other", R"({"objects": [{"name": "Outside"}]})"));
  GameObject* tmpl = def->templates.at("Box").get();
  // Spawned while another scene runs: the definition's object has no copy there.
  engine.loadSceneNow("Other");
  GameObject* early = engine.instantiate(*tmpl, {0, 0, 0}, 0);
  EXPECT_EQ(early->getComponent<TestProbe>()->targets[0].get(), nullptr);
  EXPECT_EQ(early->getComponent<TestProbe>()->peers[0], nullptr);

  engine.loadSceneNow("S");
  engine.loadScene("S");
  frames(1);
  GameObject* outside = engine.find("Outside");
  ASSERT_NE(outside, nullptr);
  GameObject* copy = engine.instantiate(*tmpl, {0, 0, 0}, 0);
  EXPECT_EQ(copy->getComponent<TestProbe>()->targets[0].get(), outside);

  engine.destroy(outside);
  frames(1);
  GameObject* late = engine.instantiate(*tmpl, {0, 0, 0}, 0);
  EXPECT_EQ(late->getComponent<TestProbe>()->targets[0].get(), nullptr);
  EXPECT_EQ(late->getComponent<TestProbe>()->peers[0], nullptr);
}

// ---- scene loads ----

TEST_F(Scene, LoadByNameHappensAtTheEndOfTheFrameWithFreshFields) {
  engine.addScene(sceneFrom("Menu", R"({"objects": [{"name": "M",
                                        "components": [{"type": "TestProbe", "value": 7}]}]})"));
  load("S", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "value": 1}]}]})");
  probe("A").value = 50;
  reactions()["A"] = [](TestProbe& p, std::string_view hook) {
    if (hook == "update") p.engine().loadScene("Menu");
  };
  engine.frame(kFrame);
  EXPECT_EQ(engine.currentScene(), "Menu");
  EXPECT_EQ(engine.find("A"), nullptr);
  EXPECT_EQ(probe("M").value, 7);
  probe("M").value = 8;
  engine.loadScene("Menu");
  EXPECT_NE(engine.find("M"), nullptr);  // not yet
  engine.frame(kFrame);
  EXPECT_EQ(probe("M").value, 7);
  EXPECT_EQ(engine.sceneLoads(), 3);

  Log::clear();
  engine.loadScene("Nowhere");
  EXPECT_FALSE(engine.sceneLoadRequested());
  EXPECT_TRUE(Log::contains(LogLevel::Error, "Nowhere"));
}

// Once a load is requested, no further pointer event goes out in that frame: a second
// component on the pressed object does not see the press that started the load.
TEST_F(Scene, InputDispatchStopsOnceALoadIsRequested) {
  reactions()["Button"] = [](TestProbe& p, std::string_view hook) {
    if (hook == "down" && p.value == 1) p.engine().loadScene("S");
  };
  load("S", R"({"objects": [{"name": "Button", "components": [
    {"type": "TestProbe", "value": 1}, {"type": "TestProbe", "value": 2},
    {"type": "TestPickTarget", "max": [100, 100]}]}]})");
  trace().clear();
  engine.input().mouseDown({5, 5});
  engine.frame(kFrame);
  EXPECT_EQ(traceOf({"down", "enter", "drag"}), Lines{"Button.down"});
  EXPECT_EQ(engine.sceneLoads(), 2);
  // The fresh scene sees no press: it started before this scene existed.
  trace().clear();
  engine.input().mouseUp({5, 5});
  engine.frame(kFrame);
  EXPECT_EQ(traceOf({"down", "up", "click"}), Lines{});
}

// The definition is kept parsed: loading again reads no file.
TEST_F(Scene, LoadingAgainReadsNoFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("vx_scene_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "levels");
  std::ofstream(dir / "S.scene.json")
      << R"({"name": "S", "files": ["main.json", "levels/*.json"]})";
  std::ofstream(dir / "main.json") << R"({"objects": [{"name": "Levels"}]})";
  std::ofstream(dir / "levels" / "1.json")
      << R"({"parent": "Levels", "objects": [{"name": "L1", "components": [{"type": "TestProbe"}]}]})";
  ContentLoader loader;
  ContentIssues issues;
  auto def = loader.loadScene((dir / "S.scene.json").string(), issues);
  ASSERT_FALSE(issues.hasErrors()) << issues.show();
  fs::remove_all(dir);
  engine.addScene(def);
  for (int i = 0; i < 3; ++i) {
    engine.loadScene("S");
    engine.frame(kFrame);
    ASSERT_NE(engine.find("L1"), nullptr);
    EXPECT_EQ(engine.find("L1")->parent(), engine.find("Levels"));
  }
}

// Every reference of a loaded scene points into the running copy, wherever it leads: to an
// earlier or a later tree, a sibling before or after, a child, a grandchild, the parent, its
// own object; a template stays the template. After a rebuild they point into the new copy,
// never into the last one or the definition.
TEST_F(Scene, LoadedReferencesPointIntoTheRunningCopyInEveryDirection) {
  auto def = sceneFrom("S", R"({
    "objects": [
      {"name": "First", "components": [{"type": "TestProbe", "target": "Group/Late/Deep"}]},
      {"name": "Group", "components": [{"type": "TestProbe", "target": "Group/Early",
                                        "peer": "Group/Late/Deep"}],
       "children": [
         {"name": "Early", "components": [{"type": "TestProbe", "target": "Group/Late",
            "peer": "Group/Late", "targets": ["First", "Last", "Group", "Group/Early"],
            "peers": ["Last", "Group/Late"]}]},
         {"name": "Late", "components": [{"type": "TestProbe", "target": "Group/Early",
            "peer": "First"}],
          "children": [{"name": "Deep", "components": [{"type": "TestProbe", "target": "Group",
            "targets": ["Group/Late", "@Box"], "peers": ["Group/Late/Deep", "Group"]}]}]}]},
      {"name": "Last", "components": [{"type": "TestProbe", "target": "First",
                                       "peer": "Group/Early", "targets": ["@Box/Lid"]}]}],
    "templates": {"Box": {"name": "Box", "children": [{"name": "Lid"}]}}})");
  engine.addScene(def);
  GameObject* box = def->templates.at("Box").get();
  GameObject* lid = box->child(0);
  struct Case {
    const char* holder;
    std::function<std::vector<GameObject*>(TestProbe&)> read;
    std::vector<const char*> expected;  // live object names; "@Box" and "@Box/Lid" the template
  };
  auto targetOf = [](TestProbe& p) { return std::vector<GameObject*>{p.target.get()}; };
  auto peerOf = [](TestProbe& p) {
    return std::vector<GameObject*>{p.peer.get() ? p.peer->object() : nullptr};
  };
  auto targetsOf = [](TestProbe& p) {
    std::vector<GameObject*> out;
    for (auto& r : p.targets) out.push_back(r.get());
    return out;
  };
  auto peersOf = [](TestProbe& p) {
    std::vector<GameObject*> out;
    for (size_t i = 0; i < p.peers.size(); ++i)
      out.push_back(p.peers[i] ? p.peers[i]->object() : nullptr);
    return out;
  };
  const std::vector<Case> cases = {
      {"First", targetOf, {"Deep"}},
      {"Group", targetOf, {"Early"}},
      {"Group", peerOf, {"Deep"}},
      {"Early", targetOf, {"Late"}},
      {"Early", peerOf, {"Late"}},
      {"Early", targetsOf, {"First", "Last", "Group", "Early"}},
      {"Early", peersOf, {"Last", "Late"}},
      {"Late", targetOf, {"Early"}},
      {"Late", peerOf, {"First"}},
      {"Deep", targetOf, {"Group"}},
      {"Deep", targetsOf, {"Late", "@Box"}},
      {"Deep", peersOf, {"Deep", "Group"}},
      {"Last", targetOf, {"First"}},
      {"Last", peerOf, {"Early"}},
      {"Last", targetsOf, {"@Box/Lid"}},
  };
  for (int load = 1; load <= 3; ++load) {
    ASSERT_TRUE(engine.loadSceneNow("S"));
    for (const Case& c : cases) {
      std::vector<GameObject*> want;
      for (const char* name : c.expected) {
        std::string_view n = name;
        want.push_back(n == "@Box" ? box : n == "@Box/Lid" ? lid : engine.find(n));
      }
      TestProbe& holder = probe(c.holder);
      EXPECT_EQ(c.read(holder), want)
          << "load " << load << ", held by " << c.holder << ": " << c.expected.front();
      // The peers are the live objects' own components, not the definition's.
      if (holder.peer) {
        EXPECT_EQ(holder.peer.get(), holder.peer->object()->getComponent<TestProbe>());
        EXPECT_TRUE(holder.peer->object()->inScene());
      }
    }
  }
}

// ---- kept across loads ----

Routine tick(TestProbe* p) {
  for (;;) {
    co_await WaitSeconds{0.1f};
    p->hook("tick");
  }
}

TEST_F(Scene, KeptObjectSurvivesLoadsWithItsRoutinesUntilANewProcess) {
  load("S", R"({"objects": [{"name": "Keep", "children": [{"name": "Music",
                              "components": [{"type": "TestProbe"}]}]},
                            {"name": "Level", "components": [{"type": "TestProbe"}]}]})");
  GameObject* music = engine.find("Music");
  music->getComponent<TestProbe>()->startRoutine(tick(music->getComponent<TestProbe>()));
  engine.keepAcrossLoads(music);  // the whole tree goes with it
  EXPECT_TRUE(engine.keptAcrossLoads(engine.find("Keep")));
  frames(1);
  trace().clear();
  engine.loadScene("S");
  frames(1);
  EXPECT_EQ(engine.find("Music"), music);
  // The scene's objects are new; the kept ones neither end nor wake again.
  EXPECT_EQ(traceOf({"awake", "onDestroy"}),
            (Lines{"Level.onDestroy", "Music.awake", "Level.awake"}));
  int keeps = 0;
  for (auto& r : engine.roots()) keeps += r->name() == "Keep";
  EXPECT_EQ(keeps, 2);
  trace().clear();
  runFor(0.35f);
  EXPECT_EQ(traceOf({"tick"}).size(), 3u);

  engine.resetProcess();
  EXPECT_TRUE(engine.roots().empty());
  EXPECT_EQ(engine.find("Music"), nullptr);
  EXPECT_FALSE(engine.keptAcrossLoads(nullptr));
}

// ---- searches ----

TEST_F(Scene, FindAndCountSeeLiveObjectsWithExactNames) {
  load("S", R"({"objects": [
    {"name": "Ôîíîâàÿ Ìóçûêà", "tag": "Music"},
    {"name": "Фоновая музыка", "tag": "Music"},
    {"name": "Coin", "tag": "Coin"},
    {"name": "Coin ", "tag": "Coin"},
    {"name": "Hidden", "tag": "Coin", "active": false},
    {"name": "Box", "active": false, "children": [{"name": "Inner", "tag": "Coin"}]},
    {"name": "Doomed", "tag": "Coin"}]})");
  EXPECT_NE(engine.find("Ôîíîâàÿ Ìóçûêà"), nullptr);
  EXPECT_EQ(engine.find("Ôîíîâàÿ Ìóçûêà")->name(), "Ôîíîâàÿ Ìóçûêà");
  EXPECT_NE(engine.find("Фоновая музыка"), nullptr);
  EXPECT_EQ(engine.find("Фоновая"), nullptr);
  EXPECT_EQ(engine.find("Фоновая Музыка"), nullptr);
  EXPECT_EQ(engine.find("coin"), nullptr);
  EXPECT_EQ(engine.find("Coin")->name(), "Coin");
  EXPECT_EQ(engine.find("Coin ")->name(), "Coin ");
  EXPECT_EQ(engine.find("Hidden"), nullptr);
  EXPECT_EQ(engine.find("Inner"), nullptr);
  EXPECT_EQ(engine.countWithTag("Music"), 2);
  EXPECT_EQ(engine.countWithTag("Coin"), 3);
  engine.destroy(engine.find("Doomed"));
  // Pending removal: already unseen.
  EXPECT_EQ(engine.find("Doomed"), nullptr);
  EXPECT_EQ(engine.countWithTag("Coin"), 2);
  EXPECT_EQ(engine.findAllWithTag("Coin").size(), 2u);
  int seen = 0;
  engine.forEachObject([&](GameObject&) { ++seen; });
  EXPECT_EQ(seen, 7);  // inactive ones too, not the pending one
}

// Objects with the same name or tag share one copy of the text: renaming or retagging one (a
// running copy, a spawned one) changes nothing else, nor what the next load builds.
TEST_F(Scene, RenamingOneObjectLeavesEveryOtherWithTheSameNameAsItWas) {
  load("S", R"({"objects": [
    {"name": "Coin", "tag": "Gold", "children": [{"name": "Coin", "tag": "Gold"}]},
    {"name": "Spawner", "components": [{"type": "TestProbe", "target": "@Coin"}]}],
    "templates": {"Coin": {"name": "Coin", "tag": "Gold"}}})");
  GameObject& first = obj("Coin");
  GameObject* spawned = engine.instantiate(*probe("Spawner").target.raw());
  first.setName("Spent");
  first.setTag("Lead");
  EXPECT_EQ(first.name(), "Spent");
  EXPECT_EQ(first.path(), "Spent");
  EXPECT_EQ(first.child(0)->name(), "Coin");
  EXPECT_EQ(first.child(0)->path(), "Spent/Coin");
  EXPECT_EQ(first.child(0)->tag(), "Gold");
  EXPECT_EQ(spawned->name(), "Coin");
  EXPECT_EQ(spawned->tag(), "Gold");
  EXPECT_EQ(first.findChild("Coin"), first.child(0));
  spawned->setName("");
  EXPECT_EQ(spawned->name(), "");
  EXPECT_EQ(probe("Spawner").target.raw()->name(), "Coin");
  EXPECT_EQ(engine.countWithTag("Gold"), 2);
  EXPECT_EQ(engine.countWithTag("Lead"), 1);
  ASSERT_TRUE(engine.loadSceneNow("S"));
  EXPECT_EQ(obj("Coin").tag(), "Gold");
  EXPECT_EQ(obj("Coin").child(0)->path(), "Coin/Coin");
  EXPECT_EQ(engine.find("Spent"), nullptr);
  EXPECT_EQ(engine.countWithTag("Gold"), 2);
}

// ---- engine state across loads ----

TEST_F(Scene, TimeScaleAndVolumeSurviveLoadsAndResetWithTheProcess) {
  FakeAudio audio;
  engine.setAudio(&audio);
  load("S", R"({"objects": [{"name": "A"}]})");
  engine.time().timeScale = 0.25f;
  audio.setGlobalVolume(0.3f);
  frames(2);
  engine.loadScene("S");
  frames(2);
  EXPECT_FLOAT_EQ(engine.time().timeScale, 0.25f);
  EXPECT_FLOAT_EQ(audio.globalVolume(), 0.3f);
  engine.resetProcess();
  EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
  EXPECT_DOUBLE_EQ(engine.time().time, 0);
  EXPECT_EQ(engine.time().frameCount, 0);
  EXPECT_FLOAT_EQ(audio.globalVolume(), 1);
  EXPECT_EQ(audio.stopAlls, 1);
  EXPECT_EQ(engine.sceneLoads(), 0);
  EXPECT_EQ(engine.currentScene(), "");
  // The definitions stay: a new process loads them again.
  EXPECT_TRUE(engine.loadSceneNow("S"));
  engine.setAudio(nullptr);
}

// ---- references ----

TEST_F(Scene, ReferencesOfEveryKindNoticeRemoval) {
  load("S", R"({"objects": [
    {"name": "A", "components": [{"type": "TestProbe"}]},
    {"name": "B", "components": [{"type": "TestProbe"}]},
    {"name": "Holder", "components": [{"type": "TestProbe", "target": "A", "peer": "A",
                                       "targets": ["A", "B"], "peers": ["A", "B"]}]}]})");
  TestProbe& h = probe("Holder");
  GameObject* a = engine.find("A");
  ObjRef captured(a);
  std::function<bool()> callback = [captured] { return captured.get() != nullptr; };
  ASSERT_EQ(h.target.get(), a);
  ASSERT_EQ(h.peer.get(), a->getComponent<TestProbe>());
  ASSERT_TRUE(callback());

  engine.destroy(a);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "pending removal" : "destroyed");
    EXPECT_FALSE(h.target);
    EXPECT_EQ(h.target.get(), nullptr);
    EXPECT_FALSE(h.peer);
    EXPECT_EQ(h.targets[0].get(), nullptr);
    EXPECT_EQ(h.targets[1].get(), engine.find("B"));
    EXPECT_EQ(h.peers[0], nullptr);
    EXPECT_EQ(h.peers[1], engine.find("B")->getComponent<TestProbe>());
    EXPECT_FALSE(callback());
    EXPECT_TRUE(h.target == ObjRef());
    frames(1);
  }
}

// A reference can name a component before the component joins an object.
TEST_F(Scene, ComponentReferenceBeforeTheComponentIsAdded) {
  load("S", R"({"objects": [{"name": "A"}]})");
  auto fresh = std::make_shared<TestProbe>();
  CompRef<TestProbe> early(fresh.get());
  EXPECT_EQ(early.rawBase(), fresh.get());
  obj("A").addComponent(fresh);
  EXPECT_EQ(early.get(), fresh.get());
  CompRef<TestProbe> other(obj("A").addComponent<TestProbe>());
  other.setBase(nullptr);
  EXPECT_EQ(other.get(), nullptr);
  other.setBase(fresh.get());
  EXPECT_EQ(other.get(), fresh.get());
  fresh.reset();
  engine.destroy(early.get());
  EXPECT_EQ(early.get(), nullptr);
  EXPECT_EQ(other.get(), nullptr);
}

}  // namespace
}  // namespace vx::test
