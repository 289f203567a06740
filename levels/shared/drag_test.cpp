// Drag while held and the sideways handle, on a hand-built scene.
#include <gtest/gtest.h>

#include <ostream>

#include "levels/common/level_test_scene.h"
#include "levels/shared/MovementObject.h"
#include "levels/shared/Peremesh.h"

namespace levels::test {
namespace {

void expectAt(const vx::GameObject& o, vx::Vec3 want) {
  EXPECT_NEAR(o.position().x, want.x, 0.01f);
  EXPECT_NEAR(o.position().y, want.y, 0.01f);
  EXPECT_EQ(o.position().z, want.z);
}

// The pivot jumps under the pointer on the first held frame (the press point's offset is not
// kept), follows while held, and stays where the release left it.
TEST(SharedMovementObject, PivotFollowsThePointerWhileHeld) {
  LevelScene s;
  vx::GameObject* mat = s.card("Mat", {0, -42, 4}, {30, 10});
  mat->addComponent<MovementObject>();
  s.moveTo({10, -40});
  expectAt(*mat, {0, -42, 4});
  s.press({10, -40});
  expectAt(*mat, {10, -40, 0});
  s.moveTo({-30, 20});
  expectAt(*mat, {-30, 20, 0});
  s.release({-30, 20});
  s.moveTo({30, 50});
  expectAt(*mat, {-30, 20, 0});
}

// A press elsewhere does not take it along.
TEST(SharedMovementObject, IgnoresAPressElsewhere) {
  LevelScene s;
  vx::GameObject* key = s.card("Key", {20, 0});
  key->addComponent<MovementObject>();
  s.press({-20, 0});
  s.moveTo({-25, 10});
  expectAt(*key, {20, 0, 0});
}

// Switched off while held, it misses the release; switched on again it must not follow a
// pointer that nobody is pressing on it. Both ways of switching off.
TEST(SharedMovementObject, SwitchedOnAgainItForgetsAHoldWhoseReleaseItMissed) {
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "object switched off" : "component switched off");
    LevelScene s;
    vx::GameObject* dino = s.card("Dino", {22, -35});
    auto* m = dino->addComponent<MovementObject>();
    s.press({22, -35});
    s.moveTo({10, -30});
    if (wholeObject)
      dino->setActive(false);
    else
      m->setEnabled(false);
    s.release({10, -30});
    if (wholeObject)
      dino->setActive(true);
    else
      m->setEnabled(true);
    s.moveTo({-20, 40});
    expectAt(*dino, {10, -30, 0});
    EXPECT_FALSE(m->Key);
    // It can be dragged again.
    s.press({10, -30});
    s.moveTo({0, 0});
    expectAt(*dino, {0, 0, 0});
  }
}

struct Slide {
  float pointerX;
  float playerX;
};
std::ostream& operator<<(std::ostream& os, const Slide& c) {
  return os << "pointer x " << c.pointerX;
}

class SharedPeremesh : public ::testing::TestWithParam<Slide> {};

// The linked object takes the pointer's x within -37..37 and keeps its y; the handle stays.
TEST_P(SharedPeremesh, MovesThePlayerSidewaysWithinTheClamp) {
  LevelScene s;
  vx::GameObject* bar = s.card("Bar", {0, -55}, {74, 8});
  vx::GameObject* panda = s.e.createObject("Panda");
  panda->setPosition({5, -45, 2});
  bar->addComponent<Peremesh>()->player = panda;
  s.press({0, -55});
  s.moveTo({GetParam().pointerX, -20});
  expectAt(*panda, {GetParam().playerX, -45, 0});
  expectAt(*bar, {0, -55, 0});
  s.release({GetParam().pointerX, -20});
  s.moveTo({12, -55});
  expectAt(*panda, {GetParam().playerX, -45, 0});
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedPeremesh,
                         ::testing::Values(Slide{-80, -37}, Slide{-37.5f, -37}, Slide{-20, -20},
                                           Slide{0, 0}, Slide{36.5f, 36.5f}, Slide{60, 37}));

// A press that began beside the handle moves nothing.
TEST(SharedPeremeshPress, OnlyAPressOnTheHandleSlides) {
  LevelScene s;
  vx::GameObject* bar = s.card("Bar", {0, -55}, {74, 8});
  vx::GameObject* panda = s.e.createObject("Panda");
  panda->setPosition({5, -45});
  bar->addComponent<Peremesh>()->player = panda;
  s.press({0, 0});
  s.moveTo({-20, -55});
  expectAt(*panda, {5, -45, 0});
}

}  // namespace
}  // namespace levels::test
