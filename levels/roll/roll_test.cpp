// The scroll and the dot: the pull tab unrolls the scroll at the table edge, and the dot wins
// once, only where the open scroll's i is.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/roll/DestrRoll.h"
#include "levels/roll/WinGameNin.h"

namespace levels::test {
namespace {

struct ScrollScene : LevelScene {
  ScrollScene() {
    roll = e.createObject("Roll");
    open = e.createObject("UrovenNiz");
    open->setActive(false);
    hint = e.createObject("Coort", open);
    vx::GameObject* edge = area("Edge", {0, -50}, {10, 10});
    add<DestrRoll>(edge, [&](DestrRoll& d) {
      d.Roll = roll;
      d.UrovenNiz = open;
    });
    vx::GameObject* spot = area("Spot", {0, 20}, {10, 10}, open);
    win = add<WinGameNin>(spot, [&](WinGameNin& w) {
      w.Coort = hint;
      w._prefabTrue = success.get();
    });
    frame();
  }
  vx::GameObject* body(const std::string& tag, vx::Vec3 at) {
    vx::GameObject* o = carried(tag, at, {4, 4}, tag);
    frame();
    return o;
  }
  void put(vx::GameObject* o, vx::Vec3 at) {
    o->setPosition(at);
    frames(2);
  }
  vx::GameObject *roll, *open, *hint;
  WinGameNin* win;
};

TEST(ScrollAndDot, TheTabUnrollsTheScrollThenTheDotWinsOnce) {
  ScrollScene s;
  vx::GameObject* dot = s.body("dot", {-28, -45});
  vx::GameObject* tab = s.body("Finish", {0, 30});
  // The dot at the edge unrolls nothing; on the i's place before the scroll is open it wins
  // nothing (that place is hidden with the scroll).
  s.put(dot, {0, -50});
  s.put(dot, {0, 20});
  EXPECT_TRUE(s.roll->activeSelf());
  EXPECT_TRUE(s.spawns.empty());
  s.put(dot, {-28, -45});

  s.put(tab, {0, -50});
  EXPECT_FALSE(s.roll->activeSelf());
  EXPECT_TRUE(s.open->activeSelf());
  EXPECT_TRUE(s.hint->live());

  s.put(dot, {1, 19});
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  EXPECT_FALSE(s.hint->activeSelf());
  // A second dot, or the same one again, signals nothing.
  vx::GameObject* dot2 = s.body("dot", {20, -40});
  s.put(dot2, {0, 20});
  s.put(dot, {-28, -45});
  s.put(dot, {0, 20});
  EXPECT_EQ(s.count("Success"), 1);
}

// Every arrival of the tab shows the open scroll again, even one switched off meanwhile.
TEST(ScrollAndDot, EveryArrivalOfTheTabUnrolls) {
  ScrollScene s;
  vx::GameObject* tab = s.body("Finish", {0, 30});
  s.put(tab, {0, -50});
  s.put(tab, {0, 30});
  s.open->setActive(false);
  s.roll->setActive(true);
  s.put(tab, {0, -50});
  EXPECT_FALSE(s.roll->activeSelf());
  EXPECT_TRUE(s.open->activeSelf());
}

}  // namespace
}  // namespace levels::test
