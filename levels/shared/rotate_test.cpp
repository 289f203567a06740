// Facing the pointer (RotateLogka, RotateSunAndMoon) and the figure that moves, turns and snaps
// (RotateFigure), on a hand-built scene.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "levels/common/level_test_scene.h"
#include "levels/shared/RotateFigure.h"
#include "levels/shared/RotateLogka.h"
#include "levels/shared/RotateSunAndMoon.h"

namespace levels::test {
namespace {

// Turns compared as directions: -180 and 180 are the same.
void expectTurn(float got, float want) {
  float d = std::remainder(got - want, 360.0f);
  EXPECT_NEAR(d, 0, 0.05f) << "turn " << got << ", expected " << want;
}

struct Face {
  vx::Vec3 pointer;  // relative to the pivot
  float turn;
};
std::ostream& operator<<(std::ostream& os, const Face& c) {
  return os << "pointer " << c.pointer.x << "," << c.pointer.y;
}

template <class T>
void facesThePointer(const Face& c) {
  LevelScene s;
  // At the screen's centre, so that the pointer on the pivot converts back exactly.
  const vx::Vec3 pivot{0, 0};
  vx::GameObject* dial = s.card("Dial", pivot, {16, 16});
  dial->setRotation(33);
  dial->addComponent<T>();
  s.press(pivot + vx::Vec3{3, 3});
  s.moveTo(pivot + c.pointer);
  expectTurn(dial->rotation(), c.turn);
  s.release(pivot + c.pointer);
  // Released, it keeps its last turn.
  s.moveTo(pivot + vx::Vec3{-c.pointer.y, c.pointer.x});
  expectTurn(dial->rotation(), c.turn);
}

class SharedFacePointer : public ::testing::TestWithParam<Face> {};

// Local "up" points at the pointer: above the pivot turn 0, to its right -90; the pointer on
// the pivot gives atan2 = 0, so turn -90.
TEST_P(SharedFacePointer, RotateLogkaTurnsItsUpToThePointer) {
  facesThePointer<RotateLogka>(GetParam());
}
TEST_P(SharedFacePointer, RotateSunAndMoonTurnsItsUpToThePointer) {
  facesThePointer<RotateSunAndMoon>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedFacePointer,
                         ::testing::Values(Face{{0, 10}, 0}, Face{{10, 0}, -90}, Face{{-10, 0}, 90},
                                           Face{{0, -10}, 180}, Face{{10, 10}, -45},
                                           Face{{-5, -5}, 135}, Face{{0, 0}, -90}));

// Not held, it does not turn.
TEST(SharedFacePointerIdle, DoesNotTurnUntilPressed) {
  LevelScene s;
  vx::GameObject* spoon = s.card("Spoon", {0, -12});
  spoon->setRotation(20);
  spoon->addComponent<RotateLogka>();
  s.press({20, 20});
  s.moveTo({25, -12});
  expectTurn(spoon->rotation(), 20);
}

struct SnapCase {
  float released;
  float snapped;
};
std::ostream& operator<<(std::ostream& os, const SnapCase& c) {
  return os << c.released;
}

class SharedRotateFigureSnap : public ::testing::TestWithParam<SnapCase> {};

// Not held, the figure's angle snaps up to the end of its quarter and the figure takes it.
TEST_P(SharedRotateFigureSnap, SnapsWhenNotHeld) {
  LevelScene s;
  vx::GameObject* piece = s.card("Piece", {0, -40});
  auto* f = piece->addComponent<RotateFigure>();
  f->angle = GetParam().released;
  s.frame();
  EXPECT_EQ(f->angle, GetParam().snapped);
  expectTurn(piece->rotation(), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedRotateFigureSnap,
                         ::testing::Values(SnapCase{45, 90}, SnapCase{-135, -90}, SnapCase{0, 0},
                                           SnapCase{-170, -90}, SnapCase{10, 90}, SnapCase{90, 90},
                                           SnapCase{-90, -90}, SnapCase{-30, 0}, SnapCase{100, 180},
                                           SnapCase{180, 180}));

// A piece placed turned in the scene is held at 0 from its first frame.
TEST(SharedRotateFigure, SceneTurnIsReplacedInTheFirstFrame) {
  LevelScene s;
  vx::GameObject* piece = s.card("Piece", {0, -40});
  piece->setRotation(30);
  piece->addComponent<RotateFigure>();
  s.frame();
  expectTurn(piece->rotation(), 0);
}

// One finger moves it and does not turn it; with a second finger down it turns toward the first
// finger ("right" pointing at it) and no longer moves; released, it snaps.
TEST(SharedRotateFigure, OneFingerMovesTwoFingersTurn) {
  LevelScene s;
  vx::GameObject* piece = s.card("Piece", {0, -40});
  auto* f = piece->addComponent<RotateFigure>();
  vx::Input& in = s.e.input();
  in.touchDown(0, s.screen({1, -39}));
  s.frame();
  in.touchMove(0, s.screen({-10, 10}));
  s.frame();
  EXPECT_NEAR(piece->position().x, -10, 0.01f);
  EXPECT_NEAR(piece->position().y, 10, 0.01f);
  expectTurn(piece->rotation(), 0);

  in.touchDown(1, s.screen({30, -50}));
  in.touchMove(0, s.screen({-10, 20}));  // straight above the pivot: 90
  s.frame();
  EXPECT_NEAR(piece->position().x, -10, 0.01f);
  EXPECT_NEAR(piece->position().y, 10, 0.01f);
  EXPECT_NEAR(f->angle, 90, 0.05f);
  in.touchMove(0, s.screen({-20, 10 - 10}));  // down-left: -135
  s.frame();
  EXPECT_NEAR(f->angle, -135, 0.05f);
  expectTurn(piece->rotation(), -135);

  in.touchUp(1, s.screen({30, -50}));
  in.touchUp(0, s.screen({-20, 0}));
  s.frame();
  s.frame();
  EXPECT_EQ(f->angle, -90);
  expectTurn(piece->rotation(), -90);
}

// With a mouse there are no touches, but the held mouse counts as touch 0: the piece moves.
TEST(SharedRotateFigure, MovesWithTheHeldMouse) {
  LevelScene s;
  vx::GameObject* piece = s.card("Piece", {20, -40});
  piece->addComponent<RotateFigure>();
  s.press({20, -40});
  EXPECT_EQ(s.e.input().touchCount(), 1);
  s.moveTo({-5, 12});
  EXPECT_NEAR(piece->position().x, -5, 0.01f);
  EXPECT_NEAR(piece->position().y, 12, 0.01f);
  s.release({-5, 12});
  s.moveTo({30, 30});
  EXPECT_NEAR(piece->position().x, -5, 0.01f);
}

}  // namespace
}  // namespace levels::test
