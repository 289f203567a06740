// The key dragged onto the keyhole, on a hand-built scene with real trigger areas.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/key/MovementKey.h"
#include "levels/shared/MovementObject.h"

namespace levels::test {
namespace {

// A keyhole area with the given tag at (9, 5) and a draggable key with a kinematic body at
// (0, -42).
struct DoorScene {
  explicit DoorScene(const char* holeTag) {
    vx::GameObject* hole = s.e.createObject("Keyhole");
    hole->setTag(holeTag);
    hole->setPosition({9, 5});
    s.add<vx::BoxCollider2D>(hole, [](vx::BoxCollider2D& b) {
      b.size = {6, 8};
      b.isTrigger = true;
    });
    key = s.card("Key", {0, -42}, {8, 4});
    s.add<vx::Rigidbody2D>(key, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    key->addComponent<MovementObject>();
    script = s.add<MovementKey>(key, [&](MovementKey& k) { k._prefabTrue = s.success.get(); });
  }
  void dragTo(vx::Vec3 to) {
    s.press(key->position());
    s.moveTo(to);
    s.frames(3);
    s.release(to);
  }
  LevelScene s;
  vx::GameObject* key = nullptr;
  MovementKey* script = nullptr;
};

struct HoleCase {
  const char* tag;
  int successes;
};
std::ostream& operator<<(std::ostream& os, const HoleCase& c) {
  return os << "area tagged \"" << c.tag << "\"";
}

class KeyIntoArea : public ::testing::TestWithParam<HoleCase> {};

// Only an area tagged "Door" opens it; the copy appears under the finger that brought the key.
TEST_P(KeyIntoArea, OnlyTheDoorWins) {
  DoorScene d(GetParam().tag);
  d.dragTo({10, 4});
  ASSERT_EQ(d.s.count("Success"), GetParam().successes);
  if (GetParam().successes) {
    EXPECT_NEAR(d.s.spawns[0].position.x, 10, 0.01f);
    EXPECT_NEAR(d.s.spawns[0].position.y, 4, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Key, KeyIntoArea,
                         ::testing::Values(HoleCase{"Door", 1}, HoleCase{"door", 0},
                                           HoleCase{"Finish", 0}, HoleCase{"", 0}));

// Out of the keyhole and in again: still one copy.
TEST(Key, ASecondEntryIntoTheDoorSpawnsNothing) {
  DoorScene d("Door");
  d.dragTo({9, 5});
  d.dragTo({-20, -20});
  d.dragTo({9, 5});
  EXPECT_EQ(d.s.count("Success"), 1);
  EXPECT_TRUE(d.script->t);
}

// A key that stays away never wins, however long the level runs.
TEST(Key, AKeyLeftAwayFromTheDoorDoesNothing) {
  DoorScene d("Door");
  d.dragTo({-25, 20});
  d.s.frames(120);
  EXPECT_EQ(d.s.count("Success"), 0);
}

}  // namespace
}  // namespace levels::test
