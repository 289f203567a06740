/*
 * Drives a button through presses, moves, releases and direct clicks and checks what those clicks
 * reach. ButtonScene wires the button to a Receiver, which writes its Hit and Show calls down as
 * text. Scene bindings and run-time listeners can add to that same list, so one comparison covers
 * their order too. Failed calls and refused clicks are checked through the log, which is shared,
 * so each scene clears it when it is built.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

using uitest::UiScene;

// A script with methods the scene's bindings call.
class Receiver : public Component {
  VX_COMPONENT(Receiver)
 public:
  // Bindings find a method by the text given here, so a name missing from the list cannot be
  // called.
  const MethodList& methods() const override {
    static const MethodList m{method("Show", &Receiver::Show), method("Hit", &Receiver::Hit),
                              method("SetShown", &Receiver::SetShown)};
    return m;
  }
  void Show(bool on) { calls.push_back(on ? "Show(true)" : "Show(false)"); }
  void Hit() { calls.push_back("Hit()"); }
  void SetShown(bool on) { gameObject().setActive(on); }
  std::vector<std::string> calls;
};

// Counts into a place outside the scene, which a scene load clears.
class ReleaseCounter : public Component {
  VX_COMPONENT(ReleaseCounter)
 public:
  void onPointerUpAsButton() override { ++*count; }
  int* count = nullptr;
};

Binding bind(GameObject* target, const char* method, MethodArg arg = {}) {
  return {ObjRef(target), method, std::move(arg)};
}

// A 400 x 200 button in the middle of the screen, wired to Manager's Hit().
class ButtonScene : public UiScene {
 public:
  // Echo stays off only for the scene's lifetime; the destructor turns it back on for whatever
  // runs next. Without the Image the button itself has to take the pointer.
  explicit ButtonScene(bool withImage = true) {
    Log::clear();
    Log::setEcho(false);
    object = boxAt(root, "Play", {540, 1170}, {400, 200});
    if (withImage) object->addComponent<Image>();
    button = object->addComponent<Button>();
    manager = e.createObject("Manager");
    receiver = manager->addComponent<Receiver>();
    button->onClick.push_back(bind(manager, "Hit"));
    // Both points are screen pixels worked out once, so they hold only while the button stays put.
    // It covers x 340 to 740 and y 1070 to 1270 in canvas units, which leaves (100, 100) well
    // outside.
    on = centerOf(object);
    off = canvas->canvasToScreen(Vec2{100, 100});
  }
  ~ButtonScene() { Log::setEcho(true); }
  // Counts recorded calls, which equals clicks only while the constructor's Hit binding is the one
  // thing that records.
  size_t clicks() const { return receiver->calls.size(); }

  GameObject* object;
  Button* button;
  GameObject* manager;
  Receiver* receiver;
  Vec2 on, off;
};

TEST(UiButton, ClicksOnlyOnAPressAndAReleaseOverIt) {
  struct Step {
    char action;  // p press, m move, r release
    bool over;
  };
  // The press and the release must both be over the button; what happens between them does not
  // matter, so sliding off and back still gives one click.
  struct Case {
    const char* name;
    std::vector<Step> steps;
    size_t clicks;
  } cases[] = {
      {"pressed and released on it", {{'p', true}, {'r', true}}, 1},
      {"held a while", {{'p', true}, {'m', true}, {'m', true}, {'r', true}}, 1},
      {"released elsewhere", {{'p', true}, {'m', false}, {'r', false}}, 0},
      {"pressed elsewhere, released on it", {{'p', false}, {'m', true}, {'r', true}}, 0},
      {"slid off and back before the release",
       {{'p', true}, {'m', false}, {'m', true}, {'r', true}},
       1},
  };
  // Five gestures run twice, ten scenes in all, because the button must take the pointer with or
  // without an Image beside it.
  for (bool withImage : {true, false}) {
    for (const Case& c : cases) {
      ButtonScene s(withImage);
      for (const Step& st : c.steps) {
        Vec2 at = st.over ? s.on : s.off;
        if (st.action == 'p')
          s.press(at);
        else if (st.action == 'm')
          s.move(at);
        else
          s.release(at);
      }
      EXPECT_EQ(s.clicks(), c.clicks) << c.name << (withImage ? " (with an Image)" : " (bare)");
    }
  }
}

// The pressed state is not latched at the press: it drops when the held pointer leaves the button,
// returns with it, and ends at the release.
TEST(UiButton, PressedLookFollowsThePointer) {
  ButtonScene s;
  EXPECT_EQ(s.button->tint(), (Color{1, 1, 1, 1}));
  s.press(s.on);
  EXPECT_TRUE(s.button->pressed());
  EXPECT_EQ(s.button->tint(), s.button->transitionTint);
  s.move(s.off);
  EXPECT_FALSE(s.button->pressed());
  s.move(s.on);
  EXPECT_TRUE(s.button->pressed());
  s.release(s.on);
  EXPECT_FALSE(s.button->pressed());
}

TEST(UiButton, NotInteractableTakesNoClickAndLooksDisabled) {
  struct Case {
    const char* name;
    void (*before)(ButtonScene&);  // before the press
    void (*during)(ButtonScene&);  // between the press and the release
  } cases[] = {
      {"interactable off", [](ButtonScene& s) { s.button->interactable = false; }, nullptr},
      {"a group above turns interaction off",
       [](ButtonScene& s) { s.root->addComponent<CanvasGroup>()->interactable = false; }, nullptr},
      {"turned off while held", nullptr, [](ButtonScene& s) { s.button->interactable = false; }},
  };
  for (const Case& c : cases) {
    ButtonScene s;
    if (c.before) c.before(s);
    s.press(s.on);
    // In the last case the button is still interactable when pressed, so the disabled look cannot
    // be expected yet and the click has to be refused at the release.
    if (c.before) {
      EXPECT_FALSE(s.button->pressed()) << c.name;
      EXPECT_EQ(s.button->tint(), s.button->disabledTint) << c.name;
    }
    if (c.during) c.during(s);
    s.release(s.on);
    EXPECT_EQ(s.clicks(), 0u) << c.name;
  }
}

TEST(UiButton, SceneBindingsCallTheirMethodsWithTheirArgumentsInOrder) {
  ButtonScene s;
  GameObject* panel = s.e.createObject("Panel");
  auto* hidden = panel->addComponent<Receiver>();
  panel->setActive(false);  // bindings reach scripts of inactive objects too
  // Replaces the Hit binding from the constructor. Three of the six entries can run and the other
  // three each log a warning; the last entry shows that a failure does not stop the ones after it.
  s.button->onClick = {bind(s.manager, "Show", MethodArg::ofBool(true)),
                       bind(panel, "Show", MethodArg::ofBool(false)),
                       bind(s.manager, "NoSuchMethod"),
                       bind(s.manager, "Show", MethodArg::ofInt(3)),  // the wrong kind
                       bind(nullptr, "Hit"),
                       bind(s.manager, "Show", MethodArg::ofBool(false))};
  s.tap(s.on);
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Show(true)", "Show(false)"}));
  EXPECT_EQ(hidden->calls, (std::vector<std::string>{"Show(false)"}));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, "Play onClick: cannot call NoSuchMethod"));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, "takes another kind of argument"));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, "cannot call Hit: its target is gone"));
}

TEST(UiButton, RunTimeListenersComeAfterTheSceneAndGoWithoutTouchingIt) {
  ButtonScene s;
  s.button->addListener([&] { s.receiver->calls.push_back("first"); });
  s.button->addListener([&] { s.receiver->calls.push_back("second"); });
  s.tap(s.on);
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()", "first", "second"}));

  s.button->removeAllListeners();
  s.receiver->calls.clear();
  s.tap(s.on);
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()"}));
  EXPECT_EQ(s.button->onClick.size(), 1u);

  // A listener that adds another while the click runs: the new one waits for the next click.
  s.button->addListener(
      [&] { s.button->addListener([&] { s.receiver->calls.push_back("late"); }); });
  s.receiver->calls.clear();
  // Runs the handlers directly, without the pointer. If the new listener joined the click in
  // progress, its entry would show up in the list below.
  s.button->click();
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()"}));
}

TEST(UiButton, ACopyKeepsTheSceneBindingsButNotTheListeners) {
  ButtonScene s;
  s.button->addListener([&] { s.receiver->calls.push_back("listener"); });
  // The copied binding still targets Manager, which lies outside the copied object, so a click on
  // the copy records in the same receiver.
  GameObject* copy = s.e.instantiate(*s.object, s.root);
  auto* b = copy->getComponent<Button>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->listenerCount(), 0u);
  b->click();
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()"}));
}

TEST(UiButton, AHandlerMaySwitchOffOrRemoveItsOwnPanel) {
  ButtonScene s;
  // Created after Play under the same root, so it is drawn over it and takes the pointer first.
  // Its Image makes the whole 800 x 800 area cover the button behind.
  GameObject* panel = s.boxAt(s.root, "Panel", {540, 1170}, {800, 800});
  panel->addComponent<Image>();
  panel->addComponent<Receiver>();
  GameObject* close = s.boxAt(panel, "Close", {400, 400}, {200, 200});
  auto* b = close->addComponent<Button>();
  // The first binding hides the panel that holds this button, yet the second binding and the
  // listener must still run in the same click.
  b->onClick = {bind(panel, "SetShown", MethodArg::ofBool(false)), bind(s.manager, "Hit")};
  b->addListener([&] { s.receiver->calls.push_back("after"); });
  Vec2 at = uitest::UiScene::centerOf(close);

  s.tap(at);
  EXPECT_FALSE(panel->live());
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()", "after"}));
  EXPECT_FALSE(b->pressed());
  s.tap(at);  // the panel is gone: the tap lands on the button behind it
  // Two calls from the first tap plus one Hit from Play make three.
  EXPECT_EQ(s.receiver->calls.size(), 3u);

  // Shown again, it clicks once per tap, with nothing left over from the press it went away in.
  panel->setActive(true);
  s.receiver->calls.clear();
  s.tap(at);
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()", "after"}));

  // Removing the panel (and so the button) from inside the click.
  panel->setActive(true);
  b->onClick = {bind(s.manager, "Hit")};
  b->removeAllListeners();
  // Destroys the very button whose click is running. The checks after the tap go through the
  // receiver and find(), not through b or panel.
  b->addListener([&] { s.e.destroy(panel); });
  b->addListener([&] { s.receiver->calls.push_back("still runs"); });
  s.receiver->calls.clear();
  s.tap(at);
  EXPECT_EQ(s.receiver->calls, (std::vector<std::string>{"Hit()", "still runs"}));
  EXPECT_EQ(s.e.find("Panel"), nullptr);
  s.tap(at);
  EXPECT_EQ(s.receiver->calls.size(), 3u);  // the button behind again
}

TEST(UiButton, AClickThatLoadsASceneStopsTheRestOfTheFramesInput) {
  ButtonScene s;
  auto next = std::make_shared<SceneDef>();
  next->name = "Next";
  s.e.addScene(next);
  s.button->addListener([&] { s.e.loadScene("Next"); });
  int released = 0;
  s.object->addComponent<ReleaseCounter>()->count = &released;  // later on the same object
  s.tap(s.on);
  // The counter would be next to get this release, so zero shows that the load stopped the
  // delivery.
  EXPECT_EQ(released, 0);
  EXPECT_EQ(s.e.sceneLoads(), 1);
}

TEST(UiButton, ClickAsPlayerRefusesWhatAPlayerCouldNotPress) {
  struct Case {
    const char* name;
    void (*setup)(ButtonScene&);
    bool clicks;
    const char* log;
  } cases[] = {
      {"live and interactable", [](ButtonScene&) {}, true, nullptr},
      {"its object is inactive", [](ButtonScene& s) { s.object->setActive(false); }, false,
       "click Canvas/Play: not live"},
      {"its canvas is inactive", [](ButtonScene& s) { s.root->setActive(false); }, false,
       "click Canvas/Play: not live"},
      {"switched off", [](ButtonScene& s) { s.button->setEnabled(false); }, false,
       "click Canvas/Play: not live"},
      {"not interactable", [](ButtonScene& s) { s.button->interactable = false; }, false,
       "click Canvas/Play: not interactable"},
  };
  for (const Case& c : cases) {
    ButtonScene s;
    c.setup(s);
    // The return value and the recorded calls are checked separately, since a refusal must also
    // keep the bindings from running.
    EXPECT_EQ(clickAsPlayer(*s.button), c.clicks) << c.name;
    EXPECT_EQ(s.clicks(), c.clicks ? 1u : 0u) << c.name;
    if (c.log) {
      EXPECT_TRUE(Log::contains(LogLevel::Info, c.log)) << c.name;
    }
  }
}

}  // namespace
}  // namespace vx
