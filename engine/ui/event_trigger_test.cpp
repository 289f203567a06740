/*
 * Checks when the press bindings of an element run, and that elements can be looked up by the
 * operation they are wired to. The scene helper plays the pointer, and a Recorder on a separate
 * object notes the calls in order, so a test can compare one list with the frames it played. The
 * lookup matches component type, method name and argument together.
 */
#include "engine/ui/event_trigger.h"

#include <gtest/gtest.h>

#include "engine/ui/bindings.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

using uitest::UiScene;

class Recorder : public Component {
  VX_COMPONENT(Recorder)
 public:
  const MethodList& methods() const override {
    static const MethodList m{method("Down", &Recorder::Down), method("Up", &Recorder::Up),
                              method("Pick", &Recorder::Pick)};
    return m;
  }
  void Down() { calls.push_back("Down"); }
  void Up() { calls.push_back("Up"); }
  void Pick(int level) { calls.push_back("Pick(" + std::to_string(level) + ")"); }
  std::vector<std::string> calls;
};

// Has a Pick of its own, so a lookup by method name alone would confuse it with Recorder's.
class Other : public Component {
  VX_COMPONENT(Other)
 public:
  const MethodList& methods() const override {
    static const MethodList m{method("Pick", &Other::Pick)};
    return m;
  }
  void Pick(int) {}
};

TEST(UiEventTrigger, PressBindingsRunAtThePressAndAtItsRelease) {
  UiScene s;
  GameObject* pad = s.boxAt(s.root, "Pad", {540, 1170}, {300, 300});
  auto* trigger = pad->addComponent<EventTrigger>();
  auto* r = s.e.createObject("Manager")->addComponent<Recorder>();
  trigger->onDown = {{ObjRef(r->object()), "Down", {}}};
  trigger->onUp = {{ObjRef(r->object()), "Up", {}}};
  Vec2 on = UiScene::centerOf(pad), off{10, 10};

  s.press(on);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Down"}));  // before any release
  s.move(off);
  s.release(off);  // released elsewhere still ends the press
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Down", "Up"}));

  trigger->setEnabled(false);
  s.tap(on);
  // Still the two calls from before: a disabled trigger takes no press.
  EXPECT_EQ(r->calls.size(), 2u);
}

// onHeld repeats every frame of the press, from the press frame to the last one before the
// release, also while the pointer is off the element; a press elsewhere runs none.
TEST(UiEventTrigger, HeldBindingsRepeatEveryFrameOfThePress) {
  UiScene s;
  GameObject* pad = s.boxAt(s.root, "Pad", {540, 1170}, {300, 300});
  auto* trigger = pad->addComponent<EventTrigger>();
  auto* r = s.e.createObject("Manager")->addComponent<Recorder>();
  trigger->onDown = {{ObjRef(r->object()), "Down", {}}};
  trigger->onHeld = {{ObjRef(r->object()), "Pick", MethodArg::ofInt(1)}};
  trigger->onUp = {{ObjRef(r->object()), "Up", {}}};
  Vec2 on = UiScene::centerOf(pad), off{10, 10};

  // A press that starts off the pad must give it nothing, not even onHeld.
  s.tap(off);
  EXPECT_TRUE(r->calls.empty());
  s.press(on);
  s.frame();
  s.move(off);
  s.release(off);
  // The press, the idle frame and the move each give one Pick(1), with Down before the first. The
  // release gives Up and no further Pick.
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Down", "Pick(1)", "Pick(1)", "Pick(1)", "Up"}));
  s.frame();
  EXPECT_EQ(r->calls.size(), 5u);
  // The lookup reads onHeld too, and lists the pad once.
  EXPECT_EQ(elementsBoundTo(s.e, "Recorder", "Pick", MethodArg::ofInt(1)),
            (std::vector<GameObject*>{pad}));
}

TEST(UiBindings, ElementsAreFoundByTheOperationTheyAreWiredTo) {
  UiScene s;
  GameObject* manager = s.e.createObject("Manager");
  manager->addComponent<Recorder>();
  GameObject* otherObj = s.e.createObject("Other");
  otherObj->addComponent<Other>();
  // Builds a button whose click calls Pick(level) on the target. The buttons share one spot, which
  // does not matter because nothing is pressed here.
  auto wire = [&](const char* name, GameObject* target, int level) {
    GameObject* o = s.boxAt(s.root, name, {540, 1170}, {100, 100});
    o->addComponent<Button>()->onClick = {{ObjRef(target), "Pick", MethodArg::ofInt(level)}};
    return o;
  };
  GameObject* one = wire("One", manager, 1);
  GameObject* two = wire("Two", manager, 2);
  GameObject* hiddenTwo = wire("HiddenTwo", manager, 2);
  hiddenTwo->setActive(false);
  wire("OtherOne", otherObj, 1);
  GameObject* pad = s.boxAt(s.root, "Pad", {540, 1170}, {100, 100});
  pad->addComponent<EventTrigger>()->onUp = {{ObjRef(manager), "Up", {}}};

  using List = std::vector<GameObject*>;
  // OtherOne also calls Pick(1), but on an Other, so it is left out.
  EXPECT_EQ(elementsBoundTo(s.e, "Recorder", "Pick", MethodArg::ofInt(1)), (List{one}));
  EXPECT_EQ(elementsBoundTo(s.e, "Recorder", "Pick", MethodArg::ofInt(2)), (List{two, hiddenTwo}));
  EXPECT_EQ(elementsBoundTo(s.e, "Recorder", "Up", {}), (List{pad}));
  // The kind of the argument counts, not only its value: float 1 does not match int 1.
  EXPECT_TRUE(elementsBoundTo(s.e, "Recorder", "Pick", MethodArg::ofFloat(1)).empty());
  EXPECT_TRUE(elementsBoundTo(s.e, "Recorder", "Up", MethodArg::ofBool(true)).empty());
  // Down exists on Recorder, but nothing is wired to it.
  EXPECT_TRUE(elementsBoundTo(s.e, "Recorder", "Down", {}).empty());
}

}  // namespace
}  // namespace vx
