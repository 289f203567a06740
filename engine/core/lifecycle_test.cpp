// Objects, components, the live rule, the lifecycle hooks, the start order, the switched-off rule
// and changes made from inside callbacks.
#include <map>

#include "engine/core/test_support.h"

namespace vx::test {

VX_REGISTER_COMPONENT(TestProbe);
VX_REGISTER_COMPONENT(TestPickTarget);

namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, ObjectCarriesNameTagTransformChildrenAndComponents) {
  load("S", R"({"objects": [
    {"name": "Root", "tag": "Base", "position": [10, 0], "rotation": 90, "scale": [2, 2],
     "components": [{"type": "TestProbe", "value": 3}],
     "children": [{"name": "Arm", "position": [1, 0, 5], "rotation": 10}]}]})");
  GameObject& root = obj("Root");
  EXPECT_EQ(root.tag(), "Base");
  ASSERT_EQ(root.children().size(), 1u);
  GameObject& arm = *root.child(0);
  EXPECT_EQ(arm.parent(), &root);
  EXPECT_EQ(arm.path(), "Root/Arm");
  // (1, 0) scaled by 2 and turned a quarter: (0, 2), then moved by (10, 0).
  EXPECT_NEAR(arm.position().x, 10, 1e-4);
  EXPECT_NEAR(arm.position().y, 2, 1e-4);
  EXPECT_FLOAT_EQ(arm.position().z, 5);
  EXPECT_FLOAT_EQ(arm.rotation(), 100);
  EXPECT_EQ(root.getComponent<TestProbe>()->value, 3);
  EXPECT_TRUE(root.getComponent<TestProbe>()->enabled());
  EXPECT_EQ(root.getComponent("TestProbe"), root.getComponent<TestProbe>());
}

// An object is live when it and all its ancestors are active; only live objects get frames.
TEST_F(Lifecycle, InactiveAncestorKeepsDescendantsOutOfFramesAndMessages) {
  load("S", R"({"objects": [{"name": "Top", "children": [
    {"name": "Mid", "active": false, "children": [
      {"name": "Leaf", "components": [{"type": "TestProbe"}]}]}]}]})");
  GameObject& top = obj("Top");
  GameObject& mid = *top.child(0);
  GameObject& leaf = *mid.child(0);
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.live());
  EXPECT_FALSE(leaf.getComponent<TestProbe>()->isActiveAndEnabled());
  engine.sendMessage(&leaf, "Z");
  frames(3);
  EXPECT_EQ(trace(), Lines{});

  mid.setActive(true);
  EXPECT_TRUE(leaf.live());
  frames(1);
  EXPECT_EQ(trace(), (Lines{"Leaf.awake", "Leaf.onEnable", "Leaf.start", "Leaf.fixedUpdate",
                            "Leaf.update"}));
  trace().clear();
  top.setActive(false);
  frames(2);
  EXPECT_EQ(trace(), Lines{"Leaf.onDisable"});
}

// Wake once when first live (also later), enable and disable balanced, start once.
TEST_F(Lifecycle, HooksRunOnceAndEnableDisableStayBalanced) {
  load("S", R"({"objects": [{"name": "A", "active": false,
                             "components": [{"type": "TestProbe"}]}]})");
  EXPECT_EQ(trace(), Lines{});
  GameObject* a = nullptr;
  engine.forEachObject([&](GameObject& o) { a = &o; });
  ASSERT_NE(a, nullptr);
  TestProbe* p = a->getComponent<TestProbe>();
  a->setActive(true);
  frames(1);
  a->setActive(false);
  a->setActive(true);
  p->setEnabled(false);
  frames(1);
  p->setEnabled(true);
  frames(1);
  a->setActive(false);
  EXPECT_EQ(traceOf({"awake", "onEnable", "onDisable", "start"}),
            (Lines{"A.awake", "A.onEnable", "A.start", "A.onDisable", "A.onEnable", "A.onDisable",
                   "A.onEnable", "A.onDisable"}));
  // A disabled component had no frame of its own.
  EXPECT_EQ(traceOf({"update"}).size(), 2u);
}

// Scene order, depth first; per component: wake then enable; every wake before any start.
TEST_F(Lifecycle, StartOrderIsSceneOrderWithEveryWakeFirst) {
  load("S", R"({"objects": [
    {"name": "A", "components": [{"type": "TestProbe"}],
     "children": [{"name": "A1", "components": [{"type": "TestProbe"}, {"type": "TestProbe"}]}]},
    {"name": "B", "components": [{"type": "TestProbe"}]}]})");
  EXPECT_EQ(trace(), (Lines{"A.awake", "A.onEnable", "A1.awake", "A1.onEnable", "A1.awake",
                            "A1.onEnable", "B.awake", "B.onEnable"}));
  trace().clear();
  frames(1);
  EXPECT_EQ(traceOf({"start"}), (Lines{"A.start", "A1.start", "A1.start", "B.start"}));
  EXPECT_EQ(traceOf({"update"}), (Lines{"A.update", "A1.update", "A1.update", "B.update"}));
}

// A rebuild (the scene loaded again): the old scene's live components switch off and end once,
// in scene order, the part that never woke gets nothing; then the new copy wakes in scene order
// and starts in the next frame. The old objects are gone and names find the new ones.
TEST_F(Lifecycle, RebuildEndsTheOldSceneThenWakesTheNewInSceneOrder) {
  load("S", R"({"objects": [
    {"name": "A", "components": [{"type": "TestProbe"}],
     "children": [{"name": "A1", "components": [{"type": "TestProbe"}, {"type": "TestProbe"}]},
                  {"name": "Off", "active": false, "components": [{"type": "TestProbe"}]}]},
    {"name": "B", "components": [{"type": "TestProbe"}]}]})");
  frames(1);
  for (int rebuild = 1; rebuild <= 2; ++rebuild) {
    SCOPED_TRACE("rebuild " + std::to_string(rebuild));
    ObjRef oldA1(&obj("A1"));
    ObjRef oldOff(obj("A").child(1));
    probe("B").value = 40;
    trace().clear();
    engine.loadScene("S");
    frames(1);
    EXPECT_EQ(
        traceOf({"onDisable", "onDestroy", "awake", "onEnable"}),
        (Lines{"A.onDisable", "A1.onDisable", "A1.onDisable", "B.onDisable", "A.onDestroy",
               "A1.onDestroy", "A1.onDestroy", "B.onDestroy", "A.awake", "A.onEnable", "A1.awake",
               "A1.onEnable", "A1.awake", "A1.onEnable", "B.awake", "B.onEnable"}));
    EXPECT_EQ(traceOf({"start"}), Lines{});
    EXPECT_EQ(oldA1.raw(), nullptr);
    EXPECT_EQ(oldOff.raw(), nullptr);
    ASSERT_NE(engine.find("A1"), nullptr);
    EXPECT_EQ(engine.find("A1")->parent(), engine.find("A"));
    EXPECT_EQ(engine.find("Off"), nullptr);  // not live
    EXPECT_EQ(obj("A").child(1)->name(), "Off");
    EXPECT_EQ(probe("B").value, 0);
    trace().clear();
    frames(1);
    EXPECT_EQ(traceOf({"start"}), (Lines{"A.start", "A1.start", "A1.start", "B.start"}));
  }
  int objects = 0;
  engine.forEachObject([&](GameObject&) { ++objects; });
  EXPECT_EQ(objects, 4);
}

// A rebuild frees the old scene while it copies the new one: by the first wake of the new scene
// nothing of the old one is left, whether the new scene is the same, smaller or larger. A tree
// someone still holds is left whole (children and components), out of the scene.
TEST_F(Lifecycle, RebuildFreesTheOldSceneBeforeTheNewWakesAndLeavesAHeldTreeWhole) {
  const char* big = R"({"objects": [
    {"name": "A", "components": [{"type": "TestProbe"}],
     "children": [{"name": "A1", "components": [{"type": "TestProbe"}, {"type": "TestProbe"}]},
                  {"name": "A2", "active": false, "components": [{"type": "TestProbe"}]}]},
    {"name": "B", "components": [{"type": "TestProbe"}],
     "children": [{"name": "B1"}, {"name": "B2", "children": [{"name": "B21"}]}]}]})";
  engine.addScene(sceneFrom("Big", big));
  engine.addScene(sceneFrom("Small", R"({"objects": [{"name": "C", "components": [
    {"type": "TestProbe"}]}]})"));
  engine.addScene(sceneFrom("Large", R"({"objects": [
    {"name": "D", "components": [{"type": "TestProbe"}],
     "children": [{"name": "D1"}, {"name": "D2"}, {"name": "D3"}, {"name": "D4"}, {"name": "D5"},
                  {"name": "D6"}, {"name": "D7"}, {"name": "D8"}, {"name": "D9"}]}]})"));
  struct Case {
    const char* scene;
    const char* firstToWake;
  };
  for (const Case& c : {Case{"Big", "A"}, Case{"Small", "C"}, Case{"Large", "D"}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine.loadSceneNow("Big"));
    std::shared_ptr<GameObject> held = obj("A").shared_from_this();
    std::vector<std::weak_ptr<GameObject>> oldObjects;
    std::vector<std::weak_ptr<Component>> oldComponents;
    for (const char* name : {"B", "B1", "B2", "B21"})
      oldObjects.push_back(obj(name).weak_from_this());
    oldComponents.push_back(obj("B").components()[0]->weak_from_this());
    int oldLeft = -1;
    reactions()[c.firstToWake] = [&](TestProbe&, std::string_view hook) {
      if (hook != "awake" || oldLeft >= 0) return;
      oldLeft = 0;
      for (auto& w : oldObjects) oldLeft += !w.expired();
      for (auto& w : oldComponents) oldLeft += !w.expired();
    };
    ASSERT_TRUE(engine.loadSceneNow(c.scene));
    reactions().clear();
    EXPECT_EQ(oldLeft, 0) << "parts of the old scene still there when the new one woke";
    EXPECT_FALSE(held->inScene());
    ASSERT_EQ(held->children().size(), 2u);
    EXPECT_EQ(held->child(0)->name(), "A1");
    EXPECT_EQ(held->child(1)->name(), "A2");
    EXPECT_FALSE(held->child(0)->inScene());
    EXPECT_EQ(held->components().size(), 1u);
    EXPECT_EQ(held->child(0)->components().size(), 2u);
    EXPECT_EQ(held->child(1)->components().size(), 1u);
    EXPECT_EQ(held->child(0)->parent(), held.get());
    EXPECT_EQ(ObjRef(held->child(0)).get(), nullptr);  // ended with its tree
  }
}

// While a rebuild ends the old scene, each hook sees the trees ended before its own as out of the
// scene and its own tree and the later ones still in it; an object held from outside inside the
// last tree comes out of the scene with its subtree and without its parent, which is gone.
TEST_F(Lifecycle, RebuildTakesEachOldTreeOutOfTheSceneBeforeTheNextHookAndFreesHeldObjectsParent) {
  engine.addScene(sceneFrom("S", R"({"objects": [
    {"name": "First", "components": [{"type": "TestProbe"}]},
    {"name": "Mid", "components": [{"type": "TestProbe"}], "children": [{"name": "MidKid"}]},
    {"name": "Last", "components": [{"type": "TestProbe"}],
     "children": [{"name": "Inner", "children": [{"name": "Deep"}]}]}]})"));
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_TRUE(engine.loadSceneNow("S"));
    GameObject* first = &obj("First");
    GameObject* mid = &obj("Mid");
    GameObject* midKid = &obj("MidKid");
    GameObject* last = &obj("Last");
    std::shared_ptr<GameObject> inner = obj("Inner").shared_from_this();
    std::map<std::string, std::vector<bool>> seen;  // by hook's object: First, Mid, MidKid, Last
    for (const char* name : {"First", "Mid", "Last"})
      reactions()[name] = [&, name](TestProbe&, std::string_view hook) {
        if (hook == "onDestroy")
          seen[name] = {first->inScene(), mid->inScene(), midKid->inScene(), last->inScene()};
      };
    ASSERT_TRUE(engine.loadSceneNow("S"));
    reactions().clear();
    EXPECT_EQ(seen["First"], (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(seen["Mid"], (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(seen["Last"], (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(inner->inScene());
    ASSERT_EQ(inner->children().size(), 1u);
    EXPECT_FALSE(inner->child(0)->inScene());
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_FALSE(inner->live());
    EXPECT_EQ(inner->path(), "Inner");
    EXPECT_EQ(engine.find("Inner"), obj("Last").child(0));  // the new one
  }
}

// The same when an ending hook starts another scene at once (outside a frame): its own tree
// still leaves the scene before the next tree's hook.
TEST_F(Lifecycle, RebuildStartedFromAnEndingHookStillTakesTheLaterTreesOutFirst) {
  engine.addScene(sceneFrom("S", R"({"objects": [
    {"name": "A", "components": [{"type": "TestProbe"}]},
    {"name": "B", "components": [{"type": "TestProbe"}]},
    {"name": "C", "components": [{"type": "TestProbe"}]},
    {"name": "D", "components": [{"type": "TestProbe"}]}]})"));
  engine.addScene(sceneFrom("T", R"({"objects": [{"name": "T"}]})"));
  ASSERT_TRUE(engine.loadSceneNow("S"));
  std::shared_ptr<GameObject> b = obj("B").shared_from_this();
  bool bSeenInScene = true;
  reactions()["B"] = [&](TestProbe& p, std::string_view hook) {
    if (hook == "onDestroy") p.engine().loadSceneNow("T");
  };
  reactions()["D"] = [&](TestProbe&, std::string_view hook) {
    if (hook == "onDestroy") bSeenInScene = b->inScene();
  };
  ASSERT_TRUE(engine.loadSceneNow("S"));
  reactions().clear();
  EXPECT_FALSE(bSeenInScene);
}

// A start that spawns: the spawned object wakes at once and starts in the same frame, before
// any update.
TEST_F(Lifecycle, ComponentsSpawnedDuringStartStartBeforeTheFirstUpdate) {
  reactions()["A"] = [](TestProbe& p, std::string_view hook) {
    if (hook == "start") p.engine().createObject("New")->addComponent<TestProbe>();
  };
  load("S", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}]}]})");
  trace().clear();
  frames(1);
  EXPECT_EQ(traceOf({"awake", "start", "update"}),
            (Lines{"A.start", "New.awake", "New.start", "A.update", "New.update"}));
}

TEST_F(Lifecycle, ComponentAddedToLiveObjectWakesAtOnceAndStartsNextFrame) {
  load("S", R"({"objects": [{"name": "A"}]})");
  frames(1);
  obj("A").addComponent<TestProbe>();
  EXPECT_EQ(trace(), (Lines{"A.awake", "A.onEnable"}));
  frames(1);
  EXPECT_EQ(traceOf({"start", "update"}), (Lines{"A.start", "A.update"}));
}

// The switched-off rule: a disabled component does no per-frame or per-step work and gets no
// pointer events; delayed calls and messages still reach it (they are addressed to it by name).
TEST_F(Lifecycle, DisabledComponentGetsNoFramesButKeepsCallsAndMessages) {
  load("S", R"({"objects": [{"name": "A", "components": [
    {"type": "TestProbe", "enabled": false},
    {"type": "TestPickTarget", "max": [100, 100]}]}]})");
  TestProbe& p = *obj("A").getComponent<TestProbe>();
  EXPECT_EQ(trace(), Lines{"A.awake"});
  p.invoke("Z", 0);
  engine.input().mouseDown({5, 5});
  frames(1, 0.05f);
  engine.sendMessage(&obj("A"), "Ping", MethodArg::ofInt(1));
  engine.input().mouseUp({5, 5});
  frames(2, 0.05f);
  EXPECT_EQ(trace(), (Lines{"A.awake", "A.Z", "A.Ping1"}));
  trace().clear();
  p.setEnabled(true);
  frames(1, 0.02f);
  EXPECT_EQ(trace(), (Lines{"A.onEnable", "A.start", "A.fixedUpdate", "A.update"}));
}

// The application going to the background and back reaches every running component.
TEST_F(Lifecycle, ApplicationPauseReachesRunningComponents) {
  load("S", R"({"objects": [{"name": "On", "components": [{"type": "TestProbe"}]},
                            {"name": "Off", "components": [{"type": "TestProbe", "enabled": false}]},
                            {"name": "Asleep", "active": false,
                             "components": [{"type": "TestProbe"}]}]})");
  frames(1);
  trace().clear();
  engine.applicationPause(true);
  engine.applicationPause(false);
  EXPECT_EQ(trace(), (Lines{"On.pause", "On.resume"}));
}

// The rule the engine keeps when a component is destroyed: wake ran, so its end runs too;
// one that never woke (its object was never live) gets no onDestroy.
TEST_F(Lifecycle, OnDestroyOnlyForComponentsThatWoke) {
  load("S", R"({"objects": [{"name": "On", "components": [{"type": "TestProbe"}]},
                            {"name": "Off", "active": false,
                             "components": [{"type": "TestProbe"}]}]})");
  GameObject* off = nullptr;
  engine.forEachObject([&](GameObject& o) {
    if (o.name() == "Off") off = &o;
  });
  engine.destroy(&obj("On"));
  engine.destroy(off);
  frames(1);
  EXPECT_EQ(traceOf({"onDestroy"}), Lines{"On.onDestroy"});
  EXPECT_TRUE(engine.roots().empty());
}

// Removing what is already going or gone does nothing: the same object removed again in the
// frame it was removed (directly and through a reference, now and with a delay), and again in
// later frames once it is gone. It ends once; nothing else is touched.
TEST_F(Lifecycle, RemovingAnObjectAlreadyGoneDoesNothing) {
  load("S", R"({"objects": [{"name": "Pot", "components": [{"type": "TestProbe"}]},
                            {"name": "Frog", "components": [{"type": "TestProbe"}]}]})");
  GameObject* pot = &obj("Pot");
  ObjRef ref = pot;
  engine.destroy(pot);
  engine.destroy(pot);
  engine.destroy(ref.get());
  engine.destroy(pot, 0.1f);
  frames(1);
  EXPECT_EQ(ref.get(), nullptr);
  for (int i = 0; i < 3; ++i) {
    engine.destroy(ref.get());
    engine.destroy(ref.get(), 0.05f);
    frames(10);
  }
  EXPECT_EQ(traceOf({"onDestroy"}), Lines{"Pot.onDestroy"});
  ASSERT_EQ(engine.roots().size(), 1u);
  EXPECT_EQ(engine.roots()[0]->name(), "Frog");
}

// ---- changes made inside callbacks ----

TEST_F(Lifecycle, SwitchingOwnObjectOffInUpdateStopsItsOtherComponentsThatFrame) {
  reactions()["A"] = [](TestProbe& p, std::string_view hook) {
    if (hook == "update" && p.value == 1) p.gameObject().setActive(false);
  };
  load("S", R"({"objects": [{"name": "A", "components": [
    {"type": "TestProbe", "value": 1}, {"type": "TestProbe", "value": 2}]},
    {"name": "B", "components": [{"type": "TestProbe"}]}]})");
  trace().clear();
  frames(3);
  EXPECT_EQ(traceOf({"update", "onDisable"}),
            (Lines{"A.update", "A.onDisable", "A.onDisable", "B.update", "B.update", "B.update"}));
}

TEST_F(Lifecycle, RemovingAComponentWhileItsEventRuns) {
  reactions()["A"] = [](TestProbe& p, std::string_view hook) {
    if (hook == "down") p.engine().destroy(&p);
    if (hook == "update") p.engine().destroy(&p);
  };
  load("S", R"({"objects": [{"name": "A", "components": [
    {"type": "TestProbe"}, {"type": "TestProbe"}, {"type": "TestPickTarget", "max": [50, 50]}]}]})");
  GameObject& a = obj("A");
  engine.input().mouseDown({1, 1});
  frames(1);
  // Both probes removed themselves on the press: gone at once for getComponent, destroyed at
  // the end of the frame, and neither got a frame after its removal.
  EXPECT_EQ(
      traceOf({"down", "onDisable", "onDestroy", "update", "drag"}),
      (Lines{"A.down", "A.onDisable", "A.down", "A.onDisable", "A.onDestroy", "A.onDestroy"}));
  EXPECT_EQ(a.getComponent<TestProbe>(), nullptr);
  EXPECT_EQ(a.components().size(), 1u);
  frames(2);
}

// A wake that makes another tree live wakes it at once, inside its own hook, and the load's
// pass goes on where it was; a switch-off that switches off another tree does the same.
TEST_F(Lifecycle, HooksThatWakeOrSwitchOffMoreLetThePassGoOn) {
  auto sleeper = [](Engine& e) {
    GameObject* found = nullptr;
    e.forEachObject([&](GameObject& o) {
      if (o.name() == "Sleeper") found = &o;
    });
    return found;
  };
  reactions()["A"] = [&](TestProbe& p, std::string_view hook) {
    if (hook == "awake") sleeper(p.engine())->setActive(true);
    if (hook == "onDisable") sleeper(p.engine())->setActive(false);
  };
  load("S", R"({"objects": [
    {"name": "Top", "children": [{"name": "A", "components": [{"type": "TestProbe"}]},
                                 {"name": "B", "components": [{"type": "TestProbe"}]}]},
    {"name": "Sleeper", "active": false, "components": [{"type": "TestProbe"}],
     "children": [{"name": "Kid", "components": [{"type": "TestProbe"}]}]}]})");
  EXPECT_EQ(trace(), (Lines{"A.awake", "Sleeper.awake", "Sleeper.onEnable", "Kid.awake",
                            "Kid.onEnable", "A.onEnable", "B.awake", "B.onEnable"}));
  trace().clear();
  obj("Top").setActive(false);
  EXPECT_EQ(trace(), (Lines{"A.onDisable", "Sleeper.onDisable", "Kid.onDisable", "B.onDisable"}));
}

// Removing a tree switches off what was live in it; a part that went inactive before was
// switched off then and only ends, and a part that never was live gets nothing.
TEST_F(Lifecycle, RemovingATreeSwitchesOffOnlyItsLivePart) {
  load("S", R"({"objects": [{"name": "Root", "components": [{"type": "TestProbe"}], "children": [
    {"name": "Was", "components": [{"type": "TestProbe"}],
     "children": [{"name": "Below", "components": [{"type": "TestProbe"}]}]},
    {"name": "Never", "active": false, "components": [{"type": "TestProbe"}]},
    {"name": "Still", "components": [{"type": "TestProbe"}]}]}]})");
  frames(1);
  obj("Was").setActive(false);
  EXPECT_EQ(traceOf({"onDisable"}), (Lines{"Was.onDisable", "Below.onDisable"}));
  trace().clear();
  engine.destroy(&obj("Root"));
  EXPECT_EQ(trace(), (Lines{"Root.onDisable", "Still.onDisable"}));
  frames(1);
  EXPECT_EQ(traceOf({"onDisable", "onDestroy"}),
            (Lines{"Root.onDisable", "Still.onDisable", "Root.onDestroy", "Was.onDestroy",
                   "Below.onDestroy", "Still.onDestroy"}));
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(Lifecycle, SpawningAndEnablingDuringTheUpdatePass) {
  // A's update spawns many objects (the engine's lists grow under the running pass) and
  // switches C off and on again; B and C keep exactly one update a frame.
  reactions()["A"] = [](TestProbe& p, std::string_view hook) {
    if (hook != "update" || p.engine().time().frameCount != 2) return;
    for (int i = 0; i < 200; ++i) p.engine().createObject("Spawn")->addComponent<TestProbe>();
    TestProbe* c = p.engine().find("C")->getComponent<TestProbe>();
    c->setEnabled(false);
    c->setEnabled(true);
  };
  load("S", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}]},
                            {"name": "B", "components": [{"type": "TestProbe"}]},
                            {"name": "C", "components": [{"type": "TestProbe"}]}]})");
  frames(4);
  auto count = [](const std::string& line) {
    auto all = traceOf({"update"});
    return std::count(all.begin(), all.end(), line);
  };
  EXPECT_EQ(count("A.update"), 4);
  EXPECT_EQ(count("B.update"), 4);
  // A component switched on during the pass gets its next update in the next frame: C misses
  // frame 2 only.
  EXPECT_EQ(count("C.update"), 3);
  // The spawned ones start in frame 3 and run frames 3 and 4.
  EXPECT_EQ(count("Spawn.update"), 400);
  auto starts = traceOf({"start"});
  EXPECT_EQ(std::count(starts.begin(), starts.end(), "Spawn.start"), 200);
}

}  // namespace
}  // namespace vx::test
