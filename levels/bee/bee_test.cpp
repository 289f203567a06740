// The honey equation on a hand-built scene: three slot areas, items with kinematic bodies put
// into them and taken out again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/statics.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/bee/Trig1.h"
#include "levels/bee/Trig2.h"
#include "levels/bee/Trig3.h"
#include "levels/bee/WinBe.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

constexpr float kSlotX[3] = {-26, 0, 26};

struct BeeScene {
  BeeScene() {
    vx::StaticRegistry::resetAll();
    vx::GameObject* manager = s.e.createObject("Manager");
    winBe = s.add<WinBe>(manager, [&](WinBe& w) {
      w._prefabTrue = s.success.get();
      w._prefabFalse = s.failure.get();
    });
    slot<Trig1>(0);
    slot<Trig2>(1);
    slot<Trig3>(2);
    s.frame();
  }
  template <class T>
  void slot(int i) {
    vx::GameObject* o = s.e.createObject("Slot" + std::to_string(i + 1));
    o->setPosition({kSlotX[i], 22});
    s.add<vx::BoxCollider2D>(o, [](vx::BoxCollider2D& b) {
      b.size = {12, 12};
      b.isTrigger = true;
    });
    s.add<T>(o, [&](T& t) { t._winBe = winBe; });
  }
  // A new item with that tag, below the slots.
  vx::GameObject* item(const std::string& tag) {
    vx::GameObject* o = s.card(tag, {-30 + 12.0f * static_cast<float>(items.size()), -40}, {6, 6});
    o->setTag(tag);
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    items.push_back(o);
    s.frame();
    return o;
  }
  void put(vx::GameObject* o, int slot) {
    o->setPosition({kSlotX[slot - 1], 22});
    s.frames(2);
  }
  void takeOut(vx::GameObject* o) {
    o->setPosition({0, -60});
    s.frames(2);
  }
  LevelScene s;
  WinBe* winBe = nullptr;
  std::vector<vx::GameObject*> items;
};

struct Arrangement {
  const char* name;
  std::vector<std::pair<const char*, int>> puts;  // tag, slot, in order
  int successes;
  int failures;
};
std::ostream& operator<<(std::ostream& os, const Arrangement& c) {
  return os << c.name;
}

class BeeArrangement : public ::testing::TestWithParam<Arrangement> {};

TEST_P(BeeArrangement, DecidesAtEachCountedEntry) {
  BeeScene b;
  for (auto& [tag, slot] : GetParam().puts) b.put(b.item(tag), slot);
  EXPECT_EQ(b.s.count("Success"), GetParam().successes);
  EXPECT_EQ(b.s.count("Failure"), GetParam().failures);
  for (const Spawn& sp : b.s.spawns) EXPECT_EQ(sp.position, (vx::Vec3{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Bee, BeeArrangement,
    ::testing::Values(
        // The third slot starts right: honey and a flower win before anything reaches it.
        Arrangement{"HoneyFlowerSlot3Untouched", {{"Med", 1}, {"Fl", 2}}, 1, 0},
        Arrangement{"HoneyBeeThenFlower", {{"Med", 1}, {"Be", 2}, {"Fl", 3}}, 1, 0},
        Arrangement{"FlowerFirstInSlot3", {{"Fl", 3}, {"Med", 1}, {"Be", 2}}, 1, 0},
        Arrangement{"BearInSlot1", {{"Player", 1}, {"Be", 2}, {"Fl", 3}}, 0, 1},
        Arrangement{"HoneyInSlot2", {{"Be", 1}, {"Med", 2}, {"Fl", 3}}, 0, 1},
        Arrangement{"BeetleInSlot3First", {{"Player", 3}, {"Med", 1}, {"Be", 2}}, 0, 1},
        Arrangement{"HoneyInSlot3First", {{"Med", 3}, {"Fl", 2}, {"Med", 1}}, 0, 1},
        Arrangement{"UntaggedItemsDoNotCount", {{"Med", 1}, {"Rock", 2}, {"", 3}}, 0, 0},
        Arrangement{"TwoItemsOnly", {{"Be", 1}, {"Fl", 2}}, 0, 0}));

// A tagged item leaving clears its slot's flag: slot 3, emptied, needs a bee or a flower again.
TEST(Bee, AnItemLeavingSlot3ClearsItsFlag) {
  BeeScene b;
  vx::GameObject* bee = b.item("Be");
  b.put(bee, 3);
  b.takeOut(bee);
  EXPECT_FALSE(WinBe::win3);
  EXPECT_EQ(WinBe::numberCollider, 0);
  b.put(b.item("Med"), 1);
  b.put(b.item("Fl"), 2);
  EXPECT_EQ(b.s.count("Success"), 0);
  b.put(bee, 3);
  EXPECT_EQ(b.s.count("Success"), 1);
  EXPECT_EQ(b.s.count("Failure"), 0);
}

// The failure has no guard: each entry that brings the count back to 3 shows it again; a
// fourth item (count 4) shows none; the right arrangement still wins afterwards, once.
TEST(Bee, EveryThirdEntryOfAWrongArrangementFails) {
  BeeScene b;
  vx::GameObject* bear = b.item("Player");
  b.put(bear, 1);
  vx::GameObject* bee = b.item("Be");
  b.put(bee, 2);
  b.put(b.item("Fl"), 3);
  EXPECT_EQ(b.s.count("Failure"), 1);
  b.takeOut(bee);
  b.put(bee, 2);
  EXPECT_EQ(b.s.count("Failure"), 2);
  vx::GameObject* honey = b.item("Med");
  b.put(honey, 2);  // count 4
  EXPECT_EQ(b.s.count("Failure"), 2);
  b.takeOut(honey);
  b.takeOut(bear);
  b.put(honey, 1);  // honey 1, bee 2 (cleared by the honey leaving), flower 3
  EXPECT_EQ(b.s.count("Success"), 0);
  EXPECT_EQ(b.s.count("Failure"), 3);
  b.takeOut(bee);
  b.put(bee, 2);
  b.put(b.item("Be"), 2);
  EXPECT_EQ(b.s.count("Success"), 1);
  b.takeOut(bee);
  b.put(bee, 2);
  EXPECT_EQ(b.s.count("Success"), 1);
}

// Values left by an earlier attempt do not carry into a new load: the start resets them, so the
// third item of the new attempt is the one that can fail.
TEST(Bee, AStartResetsTheSlotsAndTheCount) {
  WinBe::numberCollider = 2;
  WinBe::win1 = true;
  WinBe::win2 = true;
  WinBe::win3 = false;
  LevelScene s;
  auto* w = s.add<WinBe>(s.e.createObject("Manager"), [&](WinBe& x) {
    x._prefabTrue = s.success.get();
    x._prefabFalse = s.failure.get();
  });
  s.frame();
  EXPECT_EQ(WinBe::numberCollider, 0);
  EXPECT_FALSE(WinBe::win1);
  EXPECT_FALSE(WinBe::win2);
  EXPECT_TRUE(WinBe::win3);
  WinBe::numberCollider = 1;
  w->ManagerBelevel();
  EXPECT_EQ(s.count("Failure"), 0);
}

}  // namespace
}  // namespace levels::test
