// The touch dispatcher on a tiny scene: a camera, box colliders and receivers that write what
// they get into a trace, fingers put down and lifted frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/TouchMethods.h"

namespace {

std::vector<std::string>& heard() {
  static std::vector<std::string> h;
  return h;
}

// Takes the four touch messages and notes them as "Name.Message".
class TouchReceiver : public vx::Component {
  VX_COMPONENT(TouchReceiver)
 public:
  const vx::MethodList& methods() const override {
    static const vx::MethodList m{
        vx::method("OnTouchDown", &TouchReceiver::OnTouchDown),
        vx::method("OnTouchStay", &TouchReceiver::OnTouchStay),
        vx::method("OnTouchUp", &TouchReceiver::OnTouchUp),
        vx::method("OnTouchExit", &TouchReceiver::OnTouchExit),
    };
    return m;
  }
  void OnTouchDown() { note("OnTouchDown"); }
  void OnTouchStay() { note("OnTouchStay"); }
  void OnTouchUp() { note("OnTouchUp"); }
  void OnTouchExit() { note("OnTouchExit"); }

 private:
  void note(const char* m) { heard().push_back(gameObject().name() + "." + m); }
};

class Touches : public ::testing::Test {
 protected:
  Touches() {
    heard().clear();
    vx::Log::clear();
    vx::GameObject* cam = e.createObject("Main Camera");
    cam->setPosition({0, 0, -10});
    camera = cam->addComponent<vx::Camera>();
    vx::GameObject* d = e.createObject("TouchMethods");
    auto t = std::make_shared<TouchMethods>();
    t->_camera.setBase(camera);
    dispatcher = static_cast<TouchMethods*>(d->addComponent(t));
  }
  vx::GameObject* target(const std::string& name, vx::Vec3 at) {
    vx::GameObject* o = e.createObject(name);
    o->setPosition(at);
    o->addComponent<vx::BoxCollider>();  // 10 x 10 x 10
    o->addComponent<TouchReceiver>();
    return o;
  }
  vx::Vec2 px(vx::Vec3 w) const { return camera->worldToScreen(w); }
  // One frame; what the receivers heard in it.
  std::vector<std::string> frame() {
    heard().clear();
    e.frame(1.0f / 60);
    return heard();
  }
  using V = std::vector<std::string>;

  vx::Engine e;
  vx::Camera* camera = nullptr;
  TouchMethods* dispatcher = nullptr;
};

TEST_F(Touches, TwoFingersOnTwoObjectsEachGetTheirOwnMessages) {
  target("Left", {-20, 0, 0});
  target("Right", {20, 0, 0});
  e.input().touchDown(0, px({-20, 0, 0}));
  EXPECT_EQ(frame(), (V{"Left.OnTouchDown"}));
  e.input().touchDown(1, px({20, 0, 0}));
  EXPECT_EQ(frame(), (V{"Left.OnTouchStay", "Right.OnTouchDown"}));
  e.input().touchMove(0, px({-18, 1, 0}));
  EXPECT_EQ(frame(), (V{"Left.OnTouchStay", "Right.OnTouchStay"}));
  // The left finger lifts: its object hears "up", and "exit" in the next frame with a touch.
  e.input().touchUp(0, px({-18, 1, 0}));
  EXPECT_EQ(frame(), (V{"Left.OnTouchUp", "Right.OnTouchStay"}));
  EXPECT_EQ(frame(), (V{"Right.OnTouchStay", "Left.OnTouchExit"}));
  e.input().touchUp(1, px({20, 0, 0}));
  EXPECT_EQ(frame(), (V{"Right.OnTouchUp"}));
  // No touch: nothing is sent, however long; the last object's "exit" waits for a touch.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(frame(), V{});
  e.input().touchDown(2, px({0, 40, 0}));
  EXPECT_EQ(frame(), (V{"Right.OnTouchExit"}));
}

TEST_F(Touches, AFingerSlidingOffSendsExitInTheFirstFrameItMisses) {
  target("Box", {0, 0, 0});
  e.input().touchDown(0, px({0, 0, 0}));
  frame();
  e.input().touchMove(0, px({30, 0, 0}));
  EXPECT_EQ(frame(), (V{"Box.OnTouchExit"}));
  EXPECT_EQ(frame(), V{});
  // A cancelled touch on the object is an exit too.
  e.input().touchMove(0, px({0, 0, 0}));
  EXPECT_EQ(frame(), (V{"Box.OnTouchStay"}));
  e.input().touchCancel(0);
  EXPECT_EQ(frame(), (V{"Box.OnTouchExit"}));
}

TEST_F(Touches, AnObjectRemovedBetweenTouchesIsSkipped) {
  vx::GameObject* gone = target("Gone", {0, 0, 0});
  target("Other", {20, 0, 0});
  e.input().touchDown(0, px({0, 0, 0}));
  frame();
  e.input().touchUp(0, px({0, 0, 0}));
  frame();
  e.destroy(gone);
  for (int i = 0; i < 10; ++i) frame();
  ASSERT_EQ(e.find("Gone"), nullptr);
  ASSERT_EQ(dispatcher->touchList.size(), 1u);  // still held from the last frame with touches
  e.input().touchDown(1, px({20, 0, 0}));
  EXPECT_EQ(frame(), (V{"Other.OnTouchDown"}));
}

TEST_F(Touches, TheRayIgnoresTheIgnoreLayerAndStopsAtLayersOutsideTheMask) {
  vx::GameObject* front = target("Front", {0, 0, -2});
  target("Back", {0, 0, 5});
  front->setLayer(vx::GameObject::kIgnoreRaycastLayer);
  e.input().touchDown(0, px({0, 0, 0}));
  EXPECT_EQ(frame(), (V{"Back.OnTouchDown"}));
  // A box on a layer the mask leaves out takes the touch from what lies behind it.
  front->setLayer(4);
  dispatcher->touchInputMask = ~(1 << 4);
  EXPECT_EQ(frame(), (V{"Back.OnTouchExit"}));
  dispatcher->touchInputMask = -1;
  EXPECT_EQ(frame(), (V{"Front.OnTouchStay"}));
}

TEST(TouchLayers, MaskBits) {
  EXPECT_TRUE(TouchMethods::layerInMask(0, -1));
  EXPECT_TRUE(TouchMethods::layerInMask(31, -1));
  EXPECT_FALSE(TouchMethods::layerInMask(32, -1));
  EXPECT_FALSE(TouchMethods::layerInMask(-1, -1));
  EXPECT_TRUE(TouchMethods::layerInMask(3, 1 << 3));
  EXPECT_FALSE(TouchMethods::layerInMask(2, 1 << 3));
  EXPECT_FALSE(TouchMethods::layerInMask(0, 0));
}

}  // namespace
