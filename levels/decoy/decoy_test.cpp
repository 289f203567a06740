// The "one can fly" level on a hand-built scene: the bat released in the sky, decoys that spoil
// when moved, and the placed state that freezes once one has.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/decoy/Manager66.h"
#include "levels/decoy/NoWin66.h"
#include "levels/shared/MovementObject.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kBat{25, 5, 0};
constexpr vx::Vec3 kSky{0, 42, 0};
constexpr vx::Vec3 kPenguin{-20, -30, 0};

struct DecoyScene {
  DecoyScene() {
    vx::GameObject* sky = s.e.createObject("Sky");
    sky->setTag("Finish");
    sky->setPosition(kSky);
    sky->setLayer(vx::GameObject::kIgnoreRaycastLayer);
    s.add<vx::BoxCollider2D>(sky, [](vx::BoxCollider2D& b) {
      b.size = {40, 20};
      b.isTrigger = true;
    });
    penguin = draggable("Penguin", kPenguin);
    decoy = s.add<NoWin66>(penguin, [&](NoWin66& n) { n._prefabFalse = s.failure.get(); });
    vx::GameObject* b = draggable("Bat", kBat);
    bat = s.add<Manager66>(b, [&](Manager66& m) {
      m._prefabTrue = s.success.get();
      m._prefabFalse = s.failure.get();
      m.coordinates.items.emplace_back(decoy);
    });
  }
  vx::GameObject* draggable(const std::string& name, vx::Vec3 at) {
    vx::GameObject* o = s.card(name, at, {10, 10});
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    o->addComponent<MovementObject>();
    return o;
  }
  // Pressed at `from`, moved to `to` over a few frames, released there.
  void drag(vx::Vec3 from, vx::Vec3 to) {
    s.press(from);
    s.moveTo(to);
    s.frames(3);
    s.release(to);
  }
  LevelScene s;
  vx::GameObject* penguin = nullptr;
  NoWin66* decoy = nullptr;
  Manager66* bat = nullptr;
};

// The bat let go in the sky wins at the finger, once; let go elsewhere first, it fails.
TEST(Decoy, TheBatReleasedInTheSkyWins) {
  DecoyScene d;
  d.drag(kBat, {25, -10});
  ASSERT_EQ(d.s.count("Failure"), 1);
  d.drag({25, -10}, {2, 40});
  ASSERT_EQ(d.s.count("Success"), 1);
  EXPECT_NEAR(d.s.spawns.back().position.x, 2, 0.01f);
  EXPECT_NEAR(d.s.spawns.back().position.y, 40, 0.01f);
  d.drag({2, 40}, {5, 44});
  EXPECT_EQ(d.s.count("Success"), 1);
  EXPECT_EQ(d.s.count("Failure"), 1);
}

// Through the sky and out again: counted, then not; released outside, it fails.
TEST(Decoy, LeavingTheSkyUncountsTheBat) {
  DecoyScene d;
  d.s.press(kBat);
  d.s.moveTo(kSky);
  d.s.frames(3);
  EXPECT_TRUE(d.bat->isWin);
  d.s.moveTo({-25, 0});
  d.s.frames(3);
  EXPECT_FALSE(d.bat->isWin);
  d.s.release({-25, 0});
  EXPECT_EQ(d.s.count("Failure"), 1);
  EXPECT_EQ(d.s.count("Success"), 0);
}

// A tap on a decoy fails. Its pivot jumps under the finger on the press, so a tap off the pivot
// moves it and spoils the level: the bat in the sky then fails too. Only a tap right on the
// pivot leaves it unmoved, and the bat still wins.
TEST(Decoy, ATapOnADecoyOffItsPivotSpoilsTheLevel) {
  DecoyScene spoiled;
  spoiled.s.tap({kPenguin.x + 3, kPenguin.y + 2});
  EXPECT_EQ(spoiled.s.count("Failure"), 1);
  EXPECT_TRUE(spoiled.decoy->isMoved);
  spoiled.drag(kBat, kSky);
  EXPECT_EQ(spoiled.s.count("Failure"), 2);
  EXPECT_EQ(spoiled.s.count("Success"), 0);

  DecoyScene onPivot;
  onPivot.s.tap(kPenguin);
  EXPECT_EQ(onPivot.s.count("Failure"), 1);
  EXPECT_FALSE(onPivot.decoy->isMoved);
  onPivot.drag(kBat, kSky);
  EXPECT_EQ(onPivot.s.count("Success"), 1);
}

// Counted in the sky before a decoy moved, the bat stays counted: it wins even when released
// after leaving the sky.
TEST(Decoy, ACountedBatStaysCountedOnceADecoyMoved) {
  DecoyScene late;
  late.s.press(kBat);
  late.s.moveTo(kSky);
  late.s.frames(3);
  late.decoy->isMoved = true;  // a second finger moved a decoy meanwhile
  late.s.moveTo({25, -20});
  late.s.frames(3);
  EXPECT_TRUE(late.bat->isWin);
  late.s.release({25, -20});
  EXPECT_EQ(late.s.count("Success"), 1);
}

}  // namespace
}  // namespace levels::test
