// The match equation: a match into the tray, the 8's middle match onto the rim, the judge that
// needs both, and the shared flags that a new load clears.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/sticks/DeleteStick.h"
#include "levels/sticks/SticksMovement.h"
#include "levels/sticks/WiNStiki.h"

namespace levels::test {
namespace {

struct MatchScene : LevelScene {
  MatchScene() {
    // Flags left over from an earlier load.
    WiNStiki::isDeleteStick = true;
    WiNStiki::idMovedStick = true;
    judge = add<WiNStiki>(e.createObject("Manager"),
                          [&](WiNStiki& w) { w._prefabTrue = success.get(); });
    nineMatch = match("Stick", {-30, 20});
    middleMatch = match("", {0, 15});
    add<SticksMovement>(middleMatch);
    rim = taggedArea("wall", {0, -40}, {40, 16});
    tray = taggedArea("", {0, -40}, {30, 10});
    add<DeleteStick>(tray, [&](DeleteStick& d) { d.parent = nineMatch; });
    frame();
  }
  vx::GameObject* match(const std::string& tag, vx::Vec3 at) {
    return carried(tag, at, {2, 8}, tag);
  }
  vx::GameObject* taggedArea(const std::string& tag, vx::Vec3 at, vx::Vec2 size) {
    vx::GameObject* o = area("Area " + tag, at, size);
    o->setTag(tag);
    return o;
  }
  void put(vx::GameObject* o, vx::Vec3 at) {
    o->setPosition(at);
    frames(2);
  }
  WiNStiki* judge;
  vx::GameObject *nineMatch, *middleMatch, *rim, *tray;
};

TEST(MatchEquation, ANewLoadStartsWithBothFlagsCleared) {
  MatchScene s;
  EXPECT_FALSE(WiNStiki::isDeleteStick);
  EXPECT_FALSE(WiNStiki::idMovedStick);
  s.frames(5);
  EXPECT_TRUE(s.spawns.empty());
}

TEST(MatchEquation, OneMatchAloneSignalsNothing) {
  for (bool nine : {true, false}) {
    SCOPED_TRACE(nine ? "the 9's match in the box" : "the 8's match in the box");
    MatchScene s;
    // References that read as gone once their object is removed (a raw pointer would dangle).
    const vx::ObjRef boxed = nine ? s.nineMatch : s.middleMatch;
    const vx::ObjRef other = nine ? s.middleMatch : s.nineMatch;
    s.put(boxed.get(), {0, -40});
    s.frames(10);
    EXPECT_FALSE(boxed.get() && boxed->inScene());
    EXPECT_TRUE(other.get() && other->inScene());
    EXPECT_EQ(bool(WiNStiki::isDeleteStick), nine);
    EXPECT_EQ(bool(WiNStiki::idMovedStick), !nine);
    EXPECT_TRUE(s.spawns.empty());
  }
}

// Both put away, in either order: one success at (-1, -1) in the first frame with both flags.
TEST(MatchEquation, BothPutAwayWinOnceInEitherOrder) {
  for (bool nineFirst : {true, false}) {
    SCOPED_TRACE(nineFirst ? "9 first" : "8 first");
    MatchScene s;
    vx::GameObject* first = nineFirst ? s.nineMatch : s.middleMatch;
    vx::GameObject* second = nineFirst ? s.middleMatch : s.nineMatch;
    s.put(first, {0, -40});
    EXPECT_TRUE(s.spawns.empty());
    second->setPosition({2, -41});
    s.frame();  // the physics step of this frame sees the arrival; the judge runs after it
    ASSERT_EQ(s.count("Success"), 1);
    EXPECT_EQ(s.spawns[0].position, (vx::Vec3{-1, -1, 0}));
    EXPECT_FALSE(s.judge->t);
    s.frames(10);
    EXPECT_EQ(s.count("Success"), 1);
  }
}

// A match only counts where it belongs: the 9's match on the rim alone (outside the tray)
// removes nothing, the 8's match in the tray counts only through the rim; a second "Stick"
// in the tray removes nothing more.
TEST(MatchEquation, EachMatchCountsOnlyWhereItBelongs) {
  MatchScene s;
  const vx::ObjRef nineMatch = s.nineMatch;
  s.put(s.nineMatch, {18, -40});  // on the rim, beside the tray
  EXPECT_TRUE(nineMatch.get() && nineMatch->inScene());
  EXPECT_FALSE(WiNStiki::isDeleteStick);
  s.put(s.nineMatch, {0, -40});
  EXPECT_FALSE(nineMatch.get() && nineMatch->inScene());
  vx::GameObject* spare = s.match("Stick", {30, 20});
  s.frame();
  s.put(spare, {0, -40});
  EXPECT_TRUE(spare->inScene());
  EXPECT_TRUE(s.rim->inScene());
  EXPECT_TRUE(s.tray->inScene());
}

}  // namespace
}  // namespace levels::test
