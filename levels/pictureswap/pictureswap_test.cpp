// The picture swap on a hand-built scene: a trigger area, two pictures and bodies moved in.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/pictureswap/TrigNizCart.h"

namespace levels::test {
namespace {

struct Arrival {
  const char* tag;
  bool swaps;
};
class PictureSwap : public ::testing::TestWithParam<Arrival> {};

// Only a "dot" swaps, and it swaps every time it arrives, also after the pictures were put back.
TEST_P(PictureSwap, WhatArrives) {
  LevelScene s;
  vx::GameObject* five = s.e.createObject("Five");
  vx::GameObject* six = s.e.createObject("Six");
  six->setActive(false);
  vx::GameObject* die = s.e.createObject("Die");
  s.add<vx::BoxCollider2D>(die, [](vx::BoxCollider2D& b) {
    b.size = {20, 20};
    b.isTrigger = true;
  });
  s.add<TrigNizCart>(die, [&](TrigNizCart& t) {
    t.picture1 = five;
    t.picture2 = six;
  });
  vx::GameObject* dot = s.card("Dot", {30, -40}, {2, 2});
  dot->setTag(GetParam().tag);
  s.add<vx::Rigidbody2D>(dot, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
  for (int arrival = 0; arrival < 2; ++arrival) {
    dot->setPosition({3, 2, 0});
    s.frames(3);
    EXPECT_EQ(five->activeSelf(), !GetParam().swaps);
    EXPECT_EQ(six->activeSelf(), GetParam().swaps);
    dot->setPosition({30, -40, 0});
    s.frames(3);
    five->setActive(true);
    six->setActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Swap, PictureSwap,
                         ::testing::Values(Arrival{"dot", true}, Arrival{"Dot", false},
                                           Arrival{"Untagged", false}));

}  // namespace
}  // namespace levels::test
