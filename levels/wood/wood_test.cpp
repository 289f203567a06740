// The fireplace that wants firewood, on a hand-built scene: a dragged kinematic log entering
// its static trigger area.
#include <gtest/gtest.h>

#include "levels/common/level_test_scene.h"
#include "levels/wood/TrigWood.h"

namespace levels::test {
namespace {

struct Fireplace {
  LevelScene s;
  vx::GameObject* fire = s.e.createObject("Fire");
  vx::GameObject* cold = s.e.createObject("Cold");
  vx::GameObject* hearth = s.e.createObject("Hearth");
  Fireplace() {
    fire->setActive(false);
    hearth->setPosition({0, 10});
    s.add<vx::BoxCollider2D>(hearth, [](vx::BoxCollider2D& b) {
      b.size = {20, 14};
      b.isTrigger = true;
    });
    s.add<TrigWood>(hearth, [this](TrigWood& t) {
      t.wood = fire;
      t.wood1 = cold;
      t._prefabTrue = s.success.get();
    });
  }
  // A draggable object with a kinematic body, as the level's log.
  vx::GameObject* draggable(const std::string& name, const std::string& tag, vx::Vec3 at) {
    vx::GameObject* o = levels::test::draggable(s, name, at, {12, 6});
    o->setTag(tag);
    return o;
  }
  void drag(vx::Vec3 from, vx::Vec3 to) {
    s.press(from);
    for (float i = 1; i <= 10; ++i) s.moveTo(from + (to - from) * (i / 10.0f));
    s.release(to);
  }
};

// The log dragged in lights the fire and spawns the success at the origin; taken out and
// brought back, it spawns another (no guard).
TEST(WoodFireplace, EachEntryOfTheWoodLightsAndWins) {
  Fireplace f;
  f.draggable("Log", "Wood", {-30, -42});
  f.drag({-30, -42}, {-20, -20});
  EXPECT_EQ(f.s.spawns.size(), 0u);
  EXPECT_TRUE(f.cold->activeSelf());
  f.drag({-20, -20}, {0, 10});
  ASSERT_EQ(f.s.count("Success"), 1);
  EXPECT_EQ(f.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  EXPECT_FALSE(f.s.spawns[0].hasParent);
  EXPECT_TRUE(f.fire->activeSelf());
  EXPECT_FALSE(f.cold->activeSelf());
  f.s.frames(10);
  EXPECT_EQ(f.s.count("Success"), 1);
  f.drag({0, 10}, {0, -30});
  f.drag({0, -30}, {2, 8});
  EXPECT_EQ(f.s.count("Success"), 2);
}

// Anything not tagged "Wood" in the hearth does nothing.
TEST(WoodFireplace, OtherThingsInTheHearthDoNothing) {
  Fireplace f;
  f.draggable("Books", "Untagged", {20, -40});
  f.drag({20, -40}, {0, 10});
  f.s.frames(10);
  EXPECT_EQ(f.s.spawns.size(), 0u);
  EXPECT_FALSE(f.fire->activeSelf());
  EXPECT_TRUE(f.cold->activeSelf());
}

// The content must name the fire, the cold hearth and the success template.
TEST(WoodFireplace, ContentCheckNamesMissingFields) {
  auto lines = issueLines(checkScene(levelFile(
      "21", {{{"name", "Hearth"},
              {"components",
               {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "TrigWood"}}}}}})));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("error _prefabTrue: level 21", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("error wood: level 21", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("error wood1: level 21", 0), 0u) << lines[2];
}

}  // namespace
}  // namespace levels::test
