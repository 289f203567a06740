// The safe's keypad: sequences of presses through the buttons' binding, and what the code keeps.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/methods.h"
#include "levels/common/level_test_scene.h"
#include "levels/keypad/ManagerLevel.h"

namespace levels::test {
namespace {

struct Presses {
  std::vector<std::string> keys;
  int successes;
  std::string code;
};
std::ostream& operator<<(std::ostream& os, const Presses& c) {
  for (auto& k : c.keys) os << k << ' ';
  return os;
}

class KeypadCode : public ::testing::TestWithParam<Presses> {};

TEST_P(KeypadCode, OnlyTheLatestPressesCountAndTheCodeWinsOnce) {
  LevelScene s;
  vx::GameObject* safe = s.e.createObject("Safe");
  auto* m = s.add<ManagerLevel>(safe, [&](ManagerLevel& k) { k._prefabTrue = s.success.get(); });
  s.frame();
  for (auto& key : GetParam().keys) {
    ASSERT_TRUE(s.e.callMethod(*m, "ButtonPress", vx::MethodArg::ofString(key)));
    s.frame();
  }
  EXPECT_EQ(s.count("Success"), GetParam().successes);
  EXPECT_EQ(m->code, GetParam().code);
  for (auto& sp : s.spawns) {
    EXPECT_EQ(sp.position.x, 0);
    EXPECT_EQ(sp.position.y, -12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keypad, KeypadCode,
    ::testing::Values(Presses{{"6", "0", "8", "5"}, 1, "6085"},
                      Presses{{"1", "6", "0", "8", "5"}, 1, "6085"},
                      Presses{{"6", "0", "8"}, 0, "608"},
                      // The note read the right way up is wrong.
                      Presses{{"5", "8", "0", "9"}, 0, "5809"},
                      Presses{{"6", "0", "8", "5", "6", "0", "8", "5"}, 1, "6085"},
                      Presses{{"6", "0", "8", "5", "1"}, 1, "0851"},
                      Presses{{"60", "85"}, 1, "6085"},
                      // One character dropped per press: longer passes leave a longer code.
                      Presses{{"12345", "6085"}, 0, "3456085"}));

}  // namespace
}  // namespace levels::test
