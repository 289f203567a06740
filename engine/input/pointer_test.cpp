// Pointer events on the front-most live pointer target.
#include "engine/input/pointer.h"

#include "engine/core/test_support.h"

namespace vx::test {
namespace {

using Lines = std::vector<std::string>;

class Pointer : public EngineTest {
 protected:
  Lines pointerEvents() { return traceOf({"down", "up", "click", "drag", "enter", "exit"}); }
};

// Two world targets side by side and an interface panel over the right half of the right one.
constexpr const char* kScene = R"({"objects": [
  {"name": "Left", "components": [{"type": "TestProbe"},
                                  {"type": "TestPickTarget", "min": [0, 0], "max": [100, 100]}]},
  {"name": "Right", "components": [{"type": "TestProbe"},
                                   {"type": "TestPickTarget", "min": [100, 0], "max": [200, 100],
                                    "order": 5}]},
  {"name": "Panel", "components": [{"type": "TestProbe"},
                                   {"type": "TestPickTarget", "min": [150, 0], "max": [300, 100],
                                    "ui": true, "order": -10}]}]})";

TEST_F(Pointer, PressDragReleaseOverTheSameTarget) {
  load("S", kScene);
  engine.input().mouseMove({50, 50});
  frames(1);
  engine.input().mouseDown({50, 50});
  frames(1);
  frames(1);
  engine.input().mouseUp({50, 50});
  frames(1);
  EXPECT_EQ(pointerEvents(),
            (Lines{"Left.enter", "Left.down", "Left.drag", "Left.drag", "Left.up", "Left.click"}));
}

// Released elsewhere: "up" goes to the pressed target wherever the pointer is, "click" does not.
TEST_F(Pointer, ReleaseElsewhereIsUpWithoutClick) {
  load("S", kScene);
  engine.input().mouseDown({50, 50});
  frames(1);
  engine.input().mouseMove({120, 50});
  frames(1);
  engine.input().mouseUp({500, 500});
  frames(1);
  EXPECT_EQ(pointerEvents(), (Lines{"Left.down", "Left.enter", "Left.drag", "Left.exit",
                                    "Right.enter", "Left.drag", "Right.exit", "Left.up"}));
}

TEST_F(Pointer, FrontMostTargetWins) {
  load("S", kScene);
  struct Case {
    Vec2 at;
    const char* expect;  // the pressed object, or "" for none
  };
  for (const Case& c :
       {Case{{50, 50}, "Left"}, Case{{100, 50}, "Right"},  // both world targets: the higher order
        Case{{160, 50}, "Panel"},  // interface over world, whatever the order
        Case{{250, 50}, "Panel"}, Case{{50, 150}, ""}}) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    Component* hit = engine.pointer().pick(c.at);
    EXPECT_EQ(hit ? hit->object()->name() : std::string(), c.expect);
    trace().clear();
    engine.input().mouseDown(c.at);
    frames(1);
    engine.input().mouseUp(c.at);
    frames(1);
    Lines downs = traceOf({"down"});
    EXPECT_EQ(downs, *c.expect ? Lines{std::string(c.expect) + ".down"} : Lines{});
  }
  // Equal kind and order: the later one (drawn over) wins.
  engine.find("Right")->getComponent<TestPickTarget>()->order = 0;
  EXPECT_EQ(engine.pointer().pick({100, 50})->object()->name(), "Right");
}

TEST_F(Pointer, PressOverNothingIsStillAPress) {
  load("S", kScene);
  engine.input().mouseDown({500, 500});
  frames(1);
  EXPECT_TRUE(engine.input().pointerWentDown());
  EXPECT_EQ(engine.pointer().pressedObject(), nullptr);
  EXPECT_EQ(pointerEvents(), Lines{});
}

// A switched-off probe gets no pointer events; a switched-off or sleeping target is not picked
// and what lies behind it takes the pointer.
TEST_F(Pointer, SwitchedOffAndInactiveTargetsAreSkipped) {
  load("S", kScene);
  probe("Left").setEnabled(false);
  engine.input().mouseDown({50, 50});
  frames(1);
  engine.input().mouseUp({50, 50});
  frames(1);
  EXPECT_EQ(pointerEvents(), Lines{});

  obj("Panel").getComponent<TestPickTarget>()->setEnabled(false);
  EXPECT_EQ(engine.pointer().pick({160, 50})->object()->name(), "Right");
  obj("Right").setActive(false);
  EXPECT_EQ(engine.pointer().pick({160, 50}), nullptr);
}

// The first finger on a touch screen is the pointer; a lifted finger hovers over nothing.
TEST_F(Pointer, FirstFingerIsThePointer) {
  load("S", kScene);
  engine.input().touchDown(1, {50, 50});
  frames(1);
  engine.input().touchDown(2, {120, 50});
  engine.input().touchMove(1, {60, 50});
  frames(1);
  engine.input().touchUp(1, {60, 50});
  frames(1);
  engine.input().touchUp(2, {120, 50});
  frames(3);
  EXPECT_EQ(pointerEvents(), (Lines{"Left.down", "Left.enter", "Left.drag", "Left.drag", "Left.up",
                                    "Left.click", "Left.exit"}));
}

// An object switched off while pressed gets nothing more; the press ends quietly.
TEST_F(Pointer, PressedObjectSwitchedOffWhileHeld) {
  reactions()["Left"] = [](TestProbe& p, std::string_view hook) {
    if (hook == "drag") p.gameObject().setActive(false);
  };
  load("S", kScene);
  engine.input().mouseDown({50, 50});
  frames(2);
  engine.input().mouseUp({50, 50});
  frames(1);
  EXPECT_EQ(pointerEvents(), (Lines{"Left.down", "Left.enter", "Left.drag"}));
}

}  // namespace
}  // namespace vx::test
