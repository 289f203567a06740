// The stool on a hand-built scene: sockets that count the parts they hold, the manager that
// wins at exactly four, and parts that span two sockets or carry two colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/core/statics.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/chair/CompoundChair.h"
#include "levels/chair/WinStul.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

class Stool {
 public:
  explicit Stool(int socketCount) {
    WinStul::compound = 9;  // left over from another level
    manager = s.add<WinStul>(s.e.createObject("Manager"),
                             [this](WinStul& w) { w._prefabTrue = s.success.get(); });
    for (int i = 0; i < socketCount; ++i) {
      vx::GameObject* o = s.e.createObject("Socket");
      o->setPosition(socketAt(i));
      s.add<vx::BoxCollider2D>(o, [](vx::BoxCollider2D& b) {
        b.size = {6, 6};
        b.isTrigger = true;
      });
      s.add<CompoundChair>(o, [](CompoundChair& c) { c.tagCollision = "Leg"; });
    }
    s.frame();
  }
  ~Stool() { vx::StaticRegistry::resetAll(); }
  static vx::Vec3 socketAt(int i) { return {-30.0f + 15.0f * static_cast<float>(i), 22}; }
  // A part lying on the floor: a kinematic body with one box, or two boxes side by side.
  vx::GameObject* part(const std::string& tag, vx::Vec2 size = {4, 4}, bool twoBoxes = false) {
    vx::GameObject* o = s.e.createObject("Part");
    o->setTag(tag);
    o->setPosition({0, -42});
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    s.add<vx::BoxCollider2D>(o, [&](vx::BoxCollider2D& b) { b.size = size; });
    if (twoBoxes) s.add<vx::BoxCollider2D>(o, [&](vx::BoxCollider2D& b) { b.size = size; });
    return o;
  }
  // Two frames: at 60 frames a second some frames hold no physics step.
  void put(vx::GameObject* p, vx::Vec3 at) { p->setPosition(at), s.frames(2); }
  LevelScene s;
  WinStul* manager = nullptr;
};

// The manager clears the count as it starts.
TEST(ChairCount, StartsFromZero) {
  Stool stool(4);
  EXPECT_EQ(WinStul::compound.get(), 0);
}

// Three legs signal nothing; the fourth spawns one success at the origin at the next physics
// step; taking one out and putting it back spawns no second one.
TEST(ChairCount, FourthLegWinsOnce) {
  Stool stool(4);
  std::vector<vx::GameObject*> legs;
  for (int i = 0; i < 3; ++i) {
    legs.push_back(stool.part("Leg"));
    stool.put(legs.back(), Stool::socketAt(i));
  }
  stool.s.frames(5);
  EXPECT_EQ(WinStul::compound.get(), 3);
  EXPECT_TRUE(stool.s.spawns.empty());
  stool.put(stool.part("Leg"), Stool::socketAt(3));
  stool.s.frames(2);
  EXPECT_EQ(WinStul::compound.get(), 4);
  ASSERT_EQ(stool.s.count("Success"), 1);
  EXPECT_EQ(stool.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  stool.put(legs[0], {0, -42});
  EXPECT_EQ(WinStul::compound.get(), 3);
  stool.put(legs[0], Stool::socketAt(0));
  stool.s.frames(5);
  EXPECT_EQ(stool.s.count("Success"), 1);
}

struct Fill {
  const char* what;
  int sockets;
  int legs;           // one in each socket from the first
  bool spanning;      // plus one long leg across the next two sockets
  bool twoColliders;  // the legs carry two colliders each
  int filled;
};
std::ostream& operator<<(std::ostream& os, const Fill& c) {
  return os << c.what;
}

class ChairFill : public ::testing::TestWithParam<Fill> {};

// Sockets are counted, not overlaps, and the win needs exactly four. The parts are put in
// place all at once, so the count goes from 0 to its value in one physics step.
TEST_P(ChairFill, CountsFilledSocketsAndWinsOnlyAtFour) {
  const Fill& c = GetParam();
  Stool stool(c.sockets);
  for (int i = 0; i < c.legs; ++i)
    stool.part("Leg", {4, 4}, c.twoColliders)->setPosition(Stool::socketAt(i));
  if (c.spanning) {
    vx::Vec3 between = (Stool::socketAt(c.legs) + Stool::socketAt(c.legs + 1)) * 0.5f;
    stool.part("Leg", {20, 4})->setPosition(between);
  }
  stool.s.frames(5);
  EXPECT_EQ(WinStul::compound.get(), c.filled);
  EXPECT_EQ(stool.s.count("Success"), c.filled == 4 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chair, ChairFill,
    ::testing::Values(Fill{"four legs", 4, 4, false, false, 4},
                      Fill{"two legs and one across two sockets", 4, 2, true, false, 3},
                      Fill{"three legs of two colliders", 4, 3, false, true, 3},
                      Fill{"four legs of two colliders", 4, 4, false, true, 4},
                      Fill{"five sockets filled", 5, 5, false, false, 5},
                      Fill{"three legs and one across two of five", 5, 3, true, false, 4}));

// Only parts with the socket's tag fill it.
TEST(ChairCount, OtherPartsDoNotFill) {
  Stool stool(4);
  for (int i = 0; i < 4; ++i) stool.put(stool.part(i == 2 ? "Bread" : "Leg"), Stool::socketAt(i));
  stool.s.frames(5);
  EXPECT_EQ(WinStul::compound.get(), 3);
  EXPECT_TRUE(stool.s.spawns.empty());
}

// A long leg across two sockets fills one; moved off that one but still in the other, it
// fills the other instead; moved away, none.
TEST(ChairCount, ALegLeavingItsSocketFillsTheOtherItLiesIn) {
  Stool stool(4);
  vx::GameObject* leg = stool.part("Leg", {20, 4});
  vx::Vec3 a = Stool::socketAt(0), b = Stool::socketAt(1);
  stool.put(leg, (a + b) * 0.5f);
  EXPECT_EQ(WinStul::compound.get(), 1);
  stool.put(leg, b + vx::Vec3{6, 0});
  vx::GameObject* heldBy1 = nullptr;
  stool.s.e.forEachObject([&](vx::GameObject& o) {
    auto* c = o.getComponent<CompoundChair>();
    if (c && std::fabs(o.position().x - b.x) < 0.1f) heldBy1 = c->held();
  });
  EXPECT_EQ(WinStul::compound.get(), 1);
  EXPECT_EQ(heldBy1, leg);
  stool.put(leg, {0, -42});
  EXPECT_EQ(WinStul::compound.get(), 0);
}

}  // namespace
}  // namespace levels::test
