// The two-key lock: keys moved in and out of its area on real trigger events, in the orders
// that matter.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/lock/LockDoor.h"

namespace levels::test {
namespace {

struct LockScene : LevelScene {
  LockScene() {
    vx::GameObject* o = area("Lock", {0, 12}, {20, 20});
    picture = add<vx::SpriteRenderer>(o, [](vx::SpriteRenderer& r) { r.picture = {"locked"}; });
    lock = add<LockDoor>(o, [&](LockDoor& l) {
      l._unlock = {"open"};
      l._spriteRenderer = picture;
      l._prefabTrue = success.get();
      l._prefabFalse = failure.get();
    });
    float x = -30;
    for (const char* tag : {"MK1", "MK2", "GoldKey"}) {
      keys[tag] = carried(tag, {x, -45}, {6, 6}, tag);
      x += 30;
    }
    e.input().mouseMove(screen({4, 10}));
    frames(2);
  }
  // "+MK1" puts that key in the lock, "-MK1" takes it out again.
  void step(const std::string& s) {
    vx::GameObject* k = keys.at(s.substr(1));
    k->setPosition(s[0] == '+' ? vx::Vec3{0, 12} : vx::Vec3{0, -45});
    frames(2);
  }
  vx::SpriteRenderer* picture;
  LockDoor* lock;
  std::map<std::string, vx::GameObject*> keys;
};

struct Keys {
  std::vector<std::string> steps;
  int failures;
  bool open;
};
std::ostream& operator<<(std::ostream& os, const Keys& c) {
  for (auto& s : c.steps) os << s << ' ';
  return os;
}

class LockKeys : public ::testing::TestWithParam<Keys> {};

TEST_P(LockKeys, OpensOnlyWithBothColouredKeysInside) {
  LockScene s;
  for (auto& st : GetParam().steps) s.step(st);
  EXPECT_EQ(s.count("Failure"), GetParam().failures);
  EXPECT_EQ(s.count("Success"), GetParam().open ? 1 : 0);
  EXPECT_EQ(s.picture->picture, (vx::Picture{GetParam().open ? "open" : "locked"}));
  for (auto& sp : s.spawns) {  // every mark appears where the finger is
    EXPECT_NEAR(sp.position.x, 4, 0.01);
    EXPECT_NEAR(sp.position.y, 10, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lock, LockKeys,
    ::testing::Values(
        Keys{{"+MK1"}, 1, false}, Keys{{"+MK2"}, 1, false},
        // The second key while the first is in: open, with no second buzz.
        Keys{{"+MK1", "+MK2"}, 1, true}, Keys{{"+MK2", "+MK1"}, 1, true},
        // The first key taken out again before the second arrives.
        Keys{{"+MK1", "-MK1", "+MK2"}, 2, false}, Keys{{"+MK1", "-MK1", "+MK1"}, 2, false},
        Keys{{"+MK1", "-MK1", "+MK1", "+MK2"}, 2, true},
        // The gold key is always wrong before the lock opens, also beside a coloured key.
        Keys{{"+GoldKey"}, 1, false}, Keys{{"+MK1", "+GoldKey"}, 2, false},
        Keys{{"+MK1", "+GoldKey", "+MK2"}, 2, true},
        // Once open nothing signals any more.
        Keys{{"+MK1", "+MK2", "+GoldKey", "-MK1", "+MK1", "-MK2", "-MK1", "+MK2"}, 1, true}));

}  // namespace
}  // namespace levels::test
