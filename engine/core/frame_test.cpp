// The frame order, scaled time, delayed calls and messages by name, and removal at the end of
// the frame.
#include "engine/core/test_support.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::string>;

class Frame : public EngineTest {};

Routine noteAfter(TestProbe* p, float seconds) {
  co_await WaitSeconds{seconds};
  p->hook("routine");
  co_await WaitEndOfFrame{};
  p->hook("endOfFrame");
  p->engine().loadScene("Next");
}

// One frame in which every step has something to do.
TEST_F(Frame, StepsRunInTheDocumentedOrder) {
  reactions()["P"] = [](TestProbe& p, std::string_view hook) {
    if (hook != "awake") return;
    p.startRoutine(noteAfter(&p, 0.01f));
    p.invoke("Z", 0.01f);
    p.engine().destroy(p.engine().find("Q"), 0.01f);
  };
  engine.addScene(sceneFrom("Next", R"({"objects": [{"name": "N",
                                        "components": [{"type": "TestProbe"}]}]})"));
  engine.onDraw = [] { note("engine.draw"); };
  // Q comes first so that P's wake finds it.
  load("S", R"({"objects": [
    {"name": "Q", "components": [{"type": "TestProbe"}]},
    {"name": "P", "components": [{"type": "TestProbe"},
                                 {"type": "TestPickTarget", "max": [100, 100]}]}]})");
  trace().clear();
  engine.input().mouseDown({10, 10});
  engine.frame(0.02f);  // one physics step
  EXPECT_EQ(traceOf({"down", "start", "fixedUpdate", "update", "routine", "Z", "onDisable", "draw",
                     "endOfFrame", "onDestroy", "awake"}),
            (Lines{"P.down", "Q.start", "P.start", "Q.fixedUpdate", "P.fixedUpdate", "Q.update",
                   "P.update", "P.routine", "P.Z", "Q.onDisable", "engine.draw", "P.endOfFrame",
                   // removals of the frame, then the scene load
                   "Q.onDestroy", "P.onDisable", "P.onDestroy", "N.awake"}));
  EXPECT_EQ(engine.currentScene(), "Next");
}

// The success marker: "Z" half a second later, and the marker removed at the same moment. The
// call runs, then the object goes; a call due after the removal never runs.
TEST_F(Frame, DelayedCallRunsBeforeRemovalDueAtTheSameMoment) {
  reactions()["Marker"] = [](TestProbe& p, std::string_view hook) {
    if (hook != "awake") return;
    p.invoke("Z", 0.5f);
    p.engine().destroy(&p.gameObject(), 0.5f);
  };
  reactions()["Late"] = [](TestProbe& p, std::string_view hook) {
    if (hook != "awake") return;
    p.invoke("Z", 0.6f);
    p.engine().destroy(&p.gameObject(), 0.5f);
  };
  load("S", R"({"objects": [{"name": "Marker", "components": [{"type": "TestProbe"}]},
                            {"name": "Late", "components": [{"type": "TestProbe"}]}]})");
  frames(29);  // 0.483 s
  EXPECT_EQ(traceOf({"Z", "onDestroy"}), Lines{});
  EXPECT_NE(engine.find("Marker"), nullptr);
  frames(1);  // 0.5 s
  EXPECT_EQ(traceOf({"Z", "onDisable", "onDestroy"}),
            (Lines{"Marker.Z", "Marker.onDisable", "Late.onDisable", "Marker.onDestroy",
                   "Late.onDestroy"}));
  EXPECT_EQ(engine.find("Marker"), nullptr);
  runFor(0.5f);
  EXPECT_EQ(traceOf({"Z"}), Lines{"Marker.Z"});
}

// Time scale 0: delayed calls, removals, routine waits and physics steps stand still, every-frame
// hooks go on; back at 1 they resume where they were.
Routine waitThenNote(TestProbe* p) {
  co_await WaitSeconds{0.1f};
  p->hook("routine");
}

TEST_F(Frame, TimeScaleZeroStopsEverythingThatCountsScaledTime) {
  reactions()["P"] = [](TestProbe& p, std::string_view hook) {
    if (hook != "start") return;
    p.invoke("Z", 0.1f);
    p.engine().destroy(p.engine().find("Q"), 0.1f);
    p.startRoutine(waitThenNote(&p));
  };
  load("S", R"({"objects": [{"name": "P", "components": [{"type": "TestProbe"}]},
                            {"name": "Q"}]})");
  engine.time().timeScale = 0;
  frames(120);
  EXPECT_EQ(traceOf({"Z", "routine", "fixedUpdate"}), Lines{});
  EXPECT_EQ(traceOf({"update"}).size(), 120u);
  EXPECT_NE(engine.find("Q"), nullptr);
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 0);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, kFrame);
  EXPECT_DOUBLE_EQ(engine.time().time, 0);

  engine.time().timeScale = 1;
  frames(5, 0.02f);  // 0.1 s
  EXPECT_EQ(traceOf({"Z", "routine"}), (Lines{"P.routine", "P.Z"}));
  EXPECT_EQ(engine.find("Q"), nullptr);
  EXPECT_EQ(traceOf({"fixedUpdate"}).size(), 5u);
}

TEST_F(Frame, TimeScaleScalesFrameTimeAndPhysicsSteps) {
  load("S", R"({"objects": [{"name": "P", "components": [{"type": "TestProbe"}]}]})");
  engine.time().timeScale = 2;
  probe("P").invoke("Z", 0.5f);
  frames(12, 0.02f);  // 0.24 s of real time: 0.48 s of game time
  EXPECT_EQ(traceOf({"Z"}), Lines{});
  frames(1, 0.02f);
  EXPECT_EQ(traceOf({"Z"}), Lines{"P.Z"});
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.04f);
  // Two steps of 0.02 s a frame.
  EXPECT_EQ(traceOf({"fixedUpdate"}).size(), 26u);
}

// ---- delayed calls and messages ----

TEST_F(Frame, MessagesReachEveryComponentWithTheMethodAndAreDroppedOtherwise) {
  load("S", R"({"objects": [
    {"name": "Two", "components": [{"type": "TestProbe"}, {"type": "TestProbe", "enabled": false},
                                   {"type": "TestPickTarget"}]},
    {"name": "None", "components": [{"type": "TestPickTarget"}]},
    {"name": "Off", "active": false, "components": [{"type": "TestProbe"}]}]})");
  GameObject* off = nullptr;
  engine.forEachObject([&](GameObject& o) {
    if (o.name() == "Off") off = &o;
  });
  trace().clear();
  Log::clear();
  engine.sendMessage(&obj("Two"), "Ping", MethodArg::ofInt(4));
  engine.sendMessage(&obj("Two"), "Say", MethodArg::ofString("hi"));
  engine.sendMessage(&obj("None"), "Ping", MethodArg::ofInt(1));
  engine.sendMessage(off, "Ping", MethodArg::ofInt(2));
  engine.sendMessage(nullptr, "Ping", MethodArg::ofInt(3));
  EXPECT_EQ(trace(), (Lines{"Two.Ping4", "Two.Ping4", "Two.Say:hi", "Two.Say:hi"}));
  EXPECT_TRUE(Log::lines().empty()) << Log::lines().front().text;
}

TEST_F(Frame, DelayedCallsByName) {
  load("S", R"({"objects": [{"name": "P", "components": [{"type": "TestProbe"}]},
                            {"name": "Gone", "components": [{"type": "TestProbe"}]}]})");
  TestProbe& p = probe("P");
  const MethodList& list = p.methods();
  ASSERT_NE(findMethod(list, "Z"), nullptr);
  EXPECT_EQ(findMethod(list, "Ping")->arg, MethodArg::Kind::Int);
  EXPECT_EQ(findMethod(list, "z"), nullptr);

  trace().clear();
  p.invoke("Z", 0.1f);
  p.invoke("Z", 0.05f);
  p.invoke("NoSuchMethod", 0);
  probe("Gone").invoke("Z", 0.01f);
  engine.destroy(&obj("Gone"));
  frames(1);
  EXPECT_TRUE(Log::contains(LogLevel::Warning, "NoSuchMethod"));
  // A call to a removed object never runs.
  runFor(0.2f);
  EXPECT_EQ(traceOf({"Z"}), (Lines{"P.Z", "P.Z"}));

  trace().clear();
  p.invoke("Z", 0.1f);
  engine.cancelInvokes(&p);
  runFor(0.2f);
  EXPECT_EQ(traceOf({"Z"}), Lines{});
  EXPECT_FALSE(engine.callMethod(p, "Nope", {}));
  EXPECT_TRUE(engine.callMethod(p, "Toggle", MethodArg::ofBool(true)));
  EXPECT_EQ(trace().back(), "P.Toggle:true");
}

// A delayed call reaches its component while the component is switched off or its object is
// inactive: it was addressed to that component by name, like the success marker's "Z".
TEST_F(Frame, DelayedCallReachesSwitchedOffComponent) {
  load("S", R"({"objects": [{"name": "P", "components": [{"type": "TestProbe"}]}]})");
  TestProbe& p = probe("P");
  GameObject& o = obj("P");
  p.invoke("Z", 0.05f);
  o.setActive(false);
  runFor(0.1f);
  EXPECT_EQ(traceOf({"Z"}), Lines{"P.Z"});
}

// ---- removal ----

TEST_F(Frame, RemovedObjectReadsAsGoneAtOnceAndIsDestroyedAtTheEndOfTheFrame) {
  load("S", R"({"objects": [{"name": "Box", "tag": "T", "components": [{"type": "TestProbe"}],
                             "children": [{"name": "Lid", "components": [{"type": "TestProbe"}]}]},
                            {"name": "Other", "components": [{"type": "TestProbe"}]}]})");
  reactions()["Other"] = [this](TestProbe&, std::string_view hook) {
    if (hook == "update" && engine.time().frameCount == 2) engine.destroy(engine.find("Box"));
    if (hook == "update" && engine.time().frameCount == 2) {
      // Within the frame: gone for references and searches, still owned by the scene.
      EXPECT_EQ(engine.find("Box"), nullptr);
      EXPECT_EQ(engine.find("Lid"), nullptr);
      EXPECT_EQ(engine.countWithTag("T"), 0);
      EXPECT_EQ(engine.roots().size(), 2u);
    }
  };
  GameObject& box = obj("Box");
  ObjRef ref(&box);
  ObjRef lid(box.child(0));
  CompRef<TestProbe> comp(box.getComponent<TestProbe>());
  frames(1);
  trace().clear();
  engine.onDraw = [&] {
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(lid.get(), nullptr);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_NE(ref.raw(), nullptr);
  };
  frames(1);
  EXPECT_EQ(traceOf({"onDisable", "onDestroy", "update"}),
            (Lines{"Box.update", "Lid.update", "Other.update", "Box.onDisable", "Lid.onDisable",
                   "Box.onDestroy", "Lid.onDestroy"}));
  EXPECT_EQ(engine.roots().size(), 1u);
  EXPECT_EQ(ref.raw(), nullptr);
  EXPECT_EQ(comp.rawBase(), nullptr);
}

// A removed tree ends the components that woke, also those switched off since, and passes over
// the parts that never were live (their components never woke).
TEST_F(Frame, RemovalEndsWhatWokeAndOnlyThat) {
  load("S", R"({"objects": [{"name": "Box", "components": [{"type": "TestProbe"}], "children": [
    {"name": "Was", "components": [{"type": "TestProbe"}],
     "children": [{"name": "Inner", "components": [{"type": "TestProbe"}]}]},
    {"name": "Never", "active": false, "components": [{"type": "TestProbe"}],
     "children": [{"name": "Deep", "components": [{"type": "TestProbe"}]}]}]}]})");
  frames(1);
  obj("Box").child(0)->setActive(false);
  frames(1);
  trace().clear();
  engine.destroy(engine.find("Box"));
  frames(1);
  EXPECT_EQ(traceOf({"onDestroy"}), (Lines{"Box.onDestroy", "Was.onDestroy", "Inner.onDestroy"}));
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(Frame, RemovedComponentGoesAtOnceForItsObject) {
  load("S", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe", "value": 1},
                                                          {"type": "TestProbe", "value": 2}]}]})");
  GameObject& a = obj("A");
  TestProbe* first = a.getComponent<TestProbe>();
  CompRef<TestProbe> ref(first);
  engine.destroy(first);
  EXPECT_EQ(a.getComponent<TestProbe>()->value, 2);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(first->removed());
  EXPECT_EQ(a.components().size(), 2u);
  frames(1);
  EXPECT_EQ(a.components().size(), 1u);
  EXPECT_EQ(traceOf({"onDisable", "onDestroy"}), (Lines{"A.onDisable", "A.onDestroy"}));
  EXPECT_EQ(traceOf({"update"}), Lines{"A.update"});
}

// Removals requested from onDestroy happen in the same frame, and every component ends once,
// whatever the order of the requests.
TEST_F(Frame, NestedRemovalsEndEveryComponentOnce) {
  const char* scene = R"({"objects": [
    {"name": "Parent", "components": [{"type": "TestProbe"}],
     "children": [{"name": "Child", "components": [{"type": "TestProbe"}, {"type": "TestProbe"}]}]},
    {"name": "Friend", "components": [{"type": "TestProbe"}]}]})";
  struct Case {
    const char* what;
    std::function<void(Engine&)> remove;
  };
  std::vector<Case> cases = {
      {"child then parent",
       [](Engine& e) {
         e.destroy(e.find("Child"));
         e.destroy(e.find("Parent"));
       }},
      {"parent then child",
       [](Engine& e) {
         GameObject* child = e.find("Child");
         e.destroy(e.find("Parent"));
         e.destroy(child);
       }},
      {"a component, then its object",
       [](Engine& e) {
         e.destroy(e.find("Child")->getComponent<TestProbe>());
         e.destroy(e.find("Parent"));
       }},
      {"parent, then a component of the child",
       [](Engine& e) {
         GameObject* child = e.find("Child");
         e.destroy(e.find("Parent"));
         e.destroy(child->getComponent<TestProbe>());
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    trace().clear();
    reactions().clear();
    // The parent's end removes a friend, and one of the child's ends removes its sibling.
    reactions()["Parent"] = [](TestProbe& p, std::string_view hook) {
      if (hook == "onDestroy") p.engine().destroy(p.engine().find("Friend"));
    };
    reactions()["Child"] = [](TestProbe& p, std::string_view hook) {
      if (hook != "onDestroy") return;
      for (auto& other : p.gameObject().components())
        if (other.get() != &p) p.engine().destroy(other.get());
    };
    e.addScene(sceneFrom("S", scene));
    e.loadSceneNow("S");
    e.frame(kFrame);
    c.remove(e);
    e.frame(kFrame);
    auto ends = traceOf({"onDestroy"});
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (Lines{"Child.onDestroy", "Child.onDestroy", "Friend.onDestroy",
                           "Parent.onDestroy"}));
    EXPECT_TRUE(e.roots().empty());
    reactions().clear();
  }
}

TEST_F(Frame, DelayedRemovalOfAComponent) {
  load("S", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"}]}]})");
  engine.destroy(&probe("A"), 0.1f);
  frames(5);  // 0.083 s
  EXPECT_NE(obj("A").getComponent<TestProbe>(), nullptr);
  frames(1);
  EXPECT_EQ(obj("A").getComponent<TestProbe>(), nullptr);
  EXPECT_EQ(traceOf({"onDestroy"}), Lines{"A.onDestroy"});
}

}  // namespace
}  // namespace vx::test
