// A 2D collider on an interface object (a level-map button) is pressed over the object's
// rectangle, in front of the panel it sits on, only while it is enabled, and never touches the
// physics world.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

class InterfacePressCounter : public Component {
  VX_COMPONENT(InterfacePressCounter)
 public:
  void onPointerDown() override { ++downs; }
  void onTriggerEnter2D(Collider2D&) override { ++touches; }
  void onCollisionEnter2D(const Collision2D&) override { ++touches; }
  int downs = 0;
  int touches = 0;
};

TEST(PhysicsInterfaceCollider, PressedOverItsRectangleOnlyWhileEnabled) {
  uitest::UiScene s;
  GameObject* cam = s.e.createObject("Camera");
  cam->addComponent<Camera>();
  GameObject* panel = s.box(s.root, "Panel", uitest::kStretch);
  panel->addComponent<Image>();  // the panel's own picture takes presses too
  GameObject* button = s.boxAt(panel, "7", {300, 1500}, {170, 170});
  auto* col = button->addComponent<BoxCollider2D>();
  col->size = {170, 170};
  auto* counter = button->addComponent<InterfacePressCounter>();

  EXPECT_EQ(col->pickKind(), PickKind::Interface);
  const Vec2 at = uitest::UiScene::centerOf(button);
  s.press(at);
  s.release(at);
  EXPECT_EQ(counter->downs, 1);
  // Away from the rectangle (where the object's transform would put a world shape) nothing.
  s.press(s.canvas->canvasToScreen(Vec2{540, 1170}));
  s.release(s.canvas->canvasToScreen(Vec2{540, 1170}));
  EXPECT_EQ(counter->downs, 1);

  col->setEnabled(false);  // a locked level
  s.press(at);
  s.release(at);
  EXPECT_EQ(counter->downs, 1);
}

TEST(PhysicsInterfaceCollider, TakesNoPartInThePhysicsWorld) {
  uitest::UiScene s;
  GameObject* button = s.boxAt(s.root, "Button", {0, 0}, {170, 170});
  button->addComponent<BoxCollider2D>()->size = {170, 170};
  auto* counter = button->addComponent<InterfacePressCounter>();
  // A ball dropped over the button's transform (a 170-unit box around the origin, if it were a
  // world shape): in the physics world it would come to rest on top of it at y = 87.
  GameObject* ball = s.e.createObject("Ball");
  ball->addComponent<CircleCollider2D>()->radius = 2;
  ball->addComponent<Rigidbody2D>();
  ball->setPosition({0, 100, 0});
  for (int i = 0; i < 180; ++i) s.frame();
  EXPECT_LT(ball->position().y, 80);
  EXPECT_EQ(counter->touches, 0);
}

}  // namespace
}  // namespace vx
