// Routines: waits in scaled seconds, to the end of the frame and to the next frame; stopping
// them per component and when their object stops being live.
#include "engine/core/test_support.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::string>;

class Routines : public EngineTest {
 protected:
  void SetUp() override {
    load("S", R"({"objects": [{"name": "A", "components": [{"type": "TestProbe"},
                                                           {"type": "TestProbe"}]},
                              {"name": "B", "components": [{"type": "TestProbe"}]}]})");
    frames(1);
    trace().clear();
  }
  TestProbe& second() { return *static_cast<TestProbe*>(obj("A").components()[1].get()); }
};

Routine waitSeconds(TestProbe* p, float s, const char* what) {
  co_await WaitSeconds{s};
  p->hook(what);
}

TEST_F(Routines, WaitSecondsCountsScaledTime) {
  TestProbe& a = probe("A");
  a.startRoutine(waitSeconds(&a, 0.5f, "done"));
  frames(29);  // 0.483 s
  EXPECT_EQ(traceOf({"done"}), Lines{});
  engine.time().timeScale = 0;
  frames(100);
  EXPECT_EQ(traceOf({"done"}), Lines{});
  engine.time().timeScale = 1;
  frames(1);
  EXPECT_EQ(traceOf({"done"}), Lines{"A.done"});
}

Routine everyWait(TestProbe* p) {
  p->hook("begin");
  co_await WaitNextFrame{};
  p->hook("nextFrame");
  co_await WaitEndOfFrame{};
  p->hook("endOfFrame");
  co_await WaitSeconds{0};
  p->hook("zeroSeconds");
}

// A routine runs at once up to its first wait; a wait never ends in the frame it began, except
// the end-of-frame wait, which ends after this frame is drawn.
TEST_F(Routines, WaitsEndAtTheirPlaceInTheFrame) {
  engine.onDraw = [] { note("engine.draw"); };
  TestProbe& b = probe("B");
  b.startRoutine(everyWait(&b));
  EXPECT_EQ(trace(), Lines{"B.begin"});
  trace().clear();
  frames(1);
  EXPECT_EQ(
      traceOf({"update", "nextFrame", "draw", "endOfFrame", "zeroSeconds"}),
      (Lines{"A.update", "A.update", "B.update", "B.nextFrame", "engine.draw", "B.endOfFrame"}));
  trace().clear();
  frames(1);
  EXPECT_EQ(traceOf({"update", "zeroSeconds", "draw"}),
            (Lines{"A.update", "A.update", "B.update", "B.zeroSeconds", "engine.draw"}));
}

TEST_F(Routines, StopAllStopsOnlyThatComponentsRoutines) {
  TestProbe& a = probe("A");
  a.startRoutine(waitSeconds(&a, 0.1f, "first"));
  a.startRoutine(waitSeconds(&a, 0.2f, "second"));
  second().startRoutine(waitSeconds(&second(), 0.1f, "sibling"));
  probe("B").startRoutine(waitSeconds(&probe("B"), 0.1f, "other"));
  frames(1);
  a.stopAllRoutines();
  runFor(0.3f);
  EXPECT_EQ(traceOf({"first", "second", "sibling", "other"}), (Lines{"A.sibling", "B.other"}));
}

Routine loopForever(TestProbe* p) {
  for (;;) {
    co_await WaitNextFrame{};
    p->hook("loop");
  }
}

// Routines end when their object stops being live (also through a parent), when their
// component is removed, and do not come back when the object is switched on again. A
// switched-off component's routines go on: only the object's life stops them.
TEST_F(Routines, StoppedWhenTheObjectStopsBeingLive) {
  TestProbe& a = probe("A");
  TestProbe& b = probe("B");
  a.startRoutine(loopForever(&a));
  b.startRoutine(loopForever(&b));
  frames(2);
  EXPECT_EQ(traceOf({"loop"}), (Lines{"A.loop", "B.loop", "A.loop", "B.loop"}));
  trace().clear();
  b.setEnabled(false);
  GameObject& objA = obj("A");
  objA.setActive(false);
  frames(2);
  objA.setActive(true);
  frames(2);
  EXPECT_EQ(traceOf({"loop"}), (Lines{"B.loop", "B.loop", "B.loop", "B.loop"}));
  trace().clear();
  engine.destroy(&b);
  frames(2);
  EXPECT_EQ(traceOf({"loop"}), Lines{});
}

TEST_F(Routines, StartingOnAnInactiveObjectRunsNothing) {
  TestProbe& a = probe("A");
  obj("A").setActive(false);
  Log::clear();
  a.startRoutine(waitSeconds(&a, 0, "never"));
  frames(2);
  EXPECT_EQ(traceOf({"never"}), Lines{});
  EXPECT_TRUE(Log::contains(LogLevel::Warning, "routine"));
}

Routine stopsItself(TestProbe* p) {
  p->hook("one");
  co_await WaitNextFrame{};
  p->hook("two");
  p->stopAllRoutines();
  co_await WaitNextFrame{};
  p->hook("three");
}

Routine stopsAtOnce(TestProbe* p) {
  p->stopAllRoutines();
  p->hook("first part");
  co_await WaitNextFrame{};
  p->hook("after stop");
}

Routine startsAnother(TestProbe* p) {
  co_await WaitNextFrame{};
  p->startRoutine(loopForever(p));
  p->startRoutine(waitSeconds(p, 0, "nested"));
  co_await WaitNextFrame{};
  p->hook("outer");
}

Routine removesItsObject(TestProbe* p) {
  co_await WaitNextFrame{};
  p->engine().destroy(&p->gameObject());
  p->hook("removed");
  co_await WaitNextFrame{};
  p->hook("after removal");
}

Routine resetsTheProcess(TestProbe* p) {
  co_await WaitNextFrame{};
  Engine& e = p->engine();
  e.resetProcess();
  co_await WaitNextFrame{};
}

// A routine that stops, starts or removes while it runs: the engine's lists change under the
// pass that resumes it. Run under the address sanitizer too.
TEST_F(Routines, ChangesFromInsideARunningRoutine) {
  TestProbe& a = probe("A");
  TestProbe& b = probe("B");
  a.startRoutine(stopsItself(&a));
  a.startRoutine(loopForever(&a));
  second().startRoutine(loopForever(&second()));
  frames(3);
  EXPECT_EQ(traceOf({"one", "two", "three", "loop"}),
            (Lines{"A.one", "A.two", "A.loop", "A.loop", "A.loop"}));

  second().stopAllRoutines();
  trace().clear();
  b.startRoutine(stopsAtOnce(&b));
  frames(2);
  EXPECT_EQ(traceOf({"first part", "after stop"}), (Lines{"B.first part"}));

  trace().clear();
  b.startRoutine(startsAnother(&b));
  frames(3);
  EXPECT_EQ(traceOf({"outer", "nested", "loop"}),
            (Lines{"B.outer", "B.loop", "B.nested", "B.loop"}));

  trace().clear();
  b.startRoutine(removesItsObject(&b));
  frames(3);
  EXPECT_EQ(traceOf({"removed", "after removal"}), Lines{"B.removed"});
  EXPECT_EQ(engine.find("B"), nullptr);

  a.startRoutine(resetsTheProcess(&a));
  frames(3);
  EXPECT_TRUE(engine.roots().empty());
}

Routine reloadsTheScene(TestProbe* p) {
  co_await WaitNextFrame{};
  p->engine().loadSceneNow("S");
  p->hook("reloaded");
  co_await WaitNextFrame{};
  p->hook("after");
}

// A routine of an object kept across loads asks for a load "at once": inside a frame it
// happens at the frame's end, and the routine goes on in the new scene.
TEST_F(Routines, KeptRoutineThatLoadsASceneGoesOn) {
  TestProbe& a = probe("A");
  TestProbe& b = probe("B");
  engine.keepAcrossLoads(&obj("B"));
  a.startRoutine(loopForever(&a));
  b.startRoutine(reloadsTheScene(&b));
  engine.onDraw = [this] { EXPECT_EQ(engine.sceneLoads(), 1) << "the load waits for the end"; };
  frames(1);
  EXPECT_EQ(engine.sceneLoads(), 2);
  engine.onDraw = nullptr;
  frames(2);
  EXPECT_EQ(traceOf({"loop", "reloaded", "after"}), (Lines{"A.loop", "B.reloaded", "B.after"}));
}

}  // namespace
}  // namespace vx::test
