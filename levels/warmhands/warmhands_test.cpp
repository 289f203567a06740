// The warm-hands puzzle on a hand-built scene: the left hand dragged in and out of the right
// hand's area, counted to five, and the items that may not come near the hands.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/shared/MovementObject.h"
#include "levels/warmhands/HandTeplo.h"
#include "levels/warmhands/NoFirePlis.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kRight{10, 0, 0};
constexpr vx::Vec3 kAway{-25, 0, 0};

struct HandsScene {
  HandsScene() {
    vx::GameObject* area = s.e.createObject("Area");
    area->setLayer(vx::GameObject::kIgnoreRaycastLayer);
    s.add<vx::BoxCollider2D>(area, [](vx::BoxCollider2D& b) {
      b.size = {70, 30};
      b.isTrigger = true;
    });
    s.add<NoFirePlis>(area, [&](NoFirePlis& c) { c._prefabFalse = s.failure.get(); });
    vx::GameObject* right = s.e.createObject("Right");
    right->setPosition(kRight);
    right->setLayer(vx::GameObject::kIgnoreRaycastLayer);
    s.add<vx::BoxCollider2D>(right, [](vx::BoxCollider2D& b) {
      b.size = {12, 14};
      b.isTrigger = true;
    });
    hand = s.add<HandTeplo>(right, [&](HandTeplo& c) { c._prefabTrue = s.success.get(); });
    left = draggable("Left", "HandL", kAway);
  }
  // A dragged object with a kinematic body, as the level's hand and items are.
  vx::GameObject* draggable(const std::string& name, const std::string& tag, vx::Vec3 at) {
    vx::GameObject* o = s.card(name, at, {8, 8});
    o->setTag(tag);
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    o->addComponent<MovementObject>();
    return o;
  }
  // One rub: held, the hand goes over the right one and back out.
  void rub() {
    s.moveTo(kRight);
    s.frames(2);
    s.moveTo(kAway);
    s.frames(2);
  }
  LevelScene s;
  HandTeplo* hand = nullptr;
  vx::GameObject* left = nullptr;
};

// Four rubs win nothing; the fifth entry spawns the success at the finger; the sixth and later
// add nothing.
TEST(WarmHands, TheFifthRubWinsOnce) {
  HandsScene h;
  h.s.press(kAway);
  for (int k = 0; k < 4; ++k) h.rub();
  EXPECT_EQ(h.hand->i, 4);
  EXPECT_EQ(h.s.spawns.size(), 0u);
  h.s.moveTo(kRight);
  h.s.frames(2);
  ASSERT_EQ(h.s.count("Success"), 1);
  EXPECT_NEAR(h.s.spawns[0].position.x, kRight.x, 0.01f);
  h.s.moveTo(kAway);
  h.rub();
  h.rub();
  EXPECT_EQ(h.hand->i, 7);
  EXPECT_EQ(h.s.count("Success"), 1);
  EXPECT_EQ(h.s.count("Failure"), 0);
}

// Another object with the hand's picture but not its tag counts nothing.
TEST(WarmHands, OnlyTheLeftHandCounts) {
  HandsScene h;
  h.left->setTag("Untagged");
  h.s.press(kAway);
  for (int k = 0; k < 6; ++k) h.rub();
  EXPECT_EQ(h.hand->i, 0);
  EXPECT_EQ(h.s.spawns.size(), 0u);
}

struct Item {
  const char* tag;
  int failures;
};
std::ostream& operator<<(std::ostream& os, const Item& c) {
  return os << c.tag;
}

class WarmHandsItem : public ::testing::TestWithParam<Item> {};

// Brought into the hands' area twice: each forbidden item fails at the finger each time; the
// level goes on (no success, nothing counted on the hand).
TEST_P(WarmHandsItem, ForbiddenItemsFailEveryTime) {
  HandsScene h;
  vx::GameObject* item = h.draggable("Item", GetParam().tag, {0, -45});
  h.s.press({0, -45});
  for (int k = 0; k < 2; ++k) {
    h.s.moveTo({-10, 0});
    h.s.frames(2);
    h.s.moveTo({0, -45});
    h.s.frames(2);
  }
  h.s.release({0, -45});
  EXPECT_EQ(h.s.count("Failure"), GetParam().failures);
  EXPECT_EQ(h.s.count("Success"), 0);
  EXPECT_NEAR(item->position().y, -45, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(WarmHands, WarmHandsItem,
                         ::testing::Values(Item{"Mittens", 2}, Item{"Battery", 2}, Item{"Fire", 2},
                                           Item{"HandL", 0}, Item{"Untagged", 0}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace levels::test
