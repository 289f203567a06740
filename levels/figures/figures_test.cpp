// The figure-fitting frame on a hand-built scene: slot flags that follow their own figures in
// and out, the success in the first frame all four sit, and the second decoy in the frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/figures/CreatePrefabFalseLevel.h"
#include "levels/figures/ManagerLevel61.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kAway{0, -45, 0};

vx::Vec3 slotAt(int n) {
  return {-30.0f + 20.0f * static_cast<float>(n - 1), 20, 0};
}

struct FrameScene {
  FrameScene() {
    vx::GameObject* area = s.e.createObject("Frame");
    area->setPosition({0, 20});
    s.add<vx::BoxCollider2D>(area, [](vx::BoxCollider2D& b) {
      b.size = {80, 20};
      b.isTrigger = true;
    });
    frame = s.add<CreatePrefabFalseLevel>(area, [&](CreatePrefabFalseLevel& c) {
      c._prefabTrue = s.success.get();
      c._prefabFalse = s.failure.get();
    });
    for (int n = 1; n <= 4; ++n) {
      vx::GameObject* slot = s.e.createObject("Slot" + std::to_string(n));
      slot->setPosition(slotAt(n));
      s.add<vx::BoxCollider2D>(slot, [](vx::BoxCollider2D& b) {
        b.size = {4, 4};
        b.isTrigger = true;
      });
      s.add<ManagerLevel61>(slot, [n](ManagerLevel61& m) { m.number = n; });
      figures.push_back(piece(std::to_string(n)));
    }
  }
  // A piece moved by its transform, with a kinematic body as the level's pieces have.
  vx::GameObject* piece(const std::string& tag) {
    vx::GameObject* o = s.card("Piece" + tag, kAway, {3, 3});
    o->setTag(tag);
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    return o;
  }
  void put(vx::GameObject* o, vx::Vec3 at) {
    o->setPosition(at);
    s.frames(3);
  }
  std::array<bool, 4> flags() const { return CreatePrefabFalseLevel::isEnter2D.get(); }
  LevelScene s;
  CreatePrefabFalseLevel* frame = nullptr;
  std::vector<vx::GameObject*> figures;  // tagged "1" to "4"
};

struct Fit {
  int figure, slot;
  bool sets;
};
std::ostream& operator<<(std::ostream& os, const Fit& c) {
  return os << "figure " << c.figure << " in slot " << c.slot;
}

class FiguresFit : public ::testing::TestWithParam<Fit> {};

// A figure sets only its own slot's flag, and clears it when it leaves.
TEST_P(FiguresFit, AFigureSetsOnlyItsOwnSlot) {
  FrameScene f;
  const Fit& c = GetParam();
  f.put(f.figures[static_cast<size_t>(c.figure - 1)], slotAt(c.slot));
  std::array<bool, 4> want{};
  want[static_cast<size_t>(c.slot - 1)] = c.sets;
  EXPECT_EQ(f.flags(), want);
  f.put(f.figures[static_cast<size_t>(c.figure - 1)], kAway);
  EXPECT_EQ(f.flags(), (std::array<bool, 4>{}));
}

INSTANTIATE_TEST_SUITE_P(Figures, FiguresFit,
                         ::testing::Values(Fit{1, 1, true}, Fit{4, 4, true}, Fit{2, 3, false},
                                           Fit{3, 2, false}, Fit{1, 4, false}));

// Three figures in place win nothing; the fourth brings one success at the origin in that very
// frame; taking one out and back in brings no second.
TEST(Figures, AllFourInPlaceWinOnce) {
  FrameScene f;
  for (int n = 1; n <= 3; ++n) f.put(f.figures[static_cast<size_t>(n - 1)], slotAt(n));
  EXPECT_EQ(f.s.spawns.size(), 0u);
  f.figures[3]->setPosition(slotAt(4));
  for (int k = 0; k < 3 && f.s.spawns.empty(); ++k) f.s.frame();
  ASSERT_EQ(f.s.count("Success"), 1);
  EXPECT_TRUE(f.flags()[3]);
  EXPECT_EQ(f.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  f.put(f.figures[0], kAway);
  f.put(f.figures[0], slotAt(1));
  EXPECT_EQ(f.s.count("Success"), 1);
}

// The first decoy in the frame is allowed; a second entering while it is inside fails at the
// origin, each time. Once a decoy leaves the frame counts none inside.
TEST(Figures, ASecondDecoyInTheFrameFails) {
  FrameScene f;
  vx::GameObject* a = f.piece("no");
  vx::GameObject* b = f.piece("no");
  f.put(a, {-10, 20});
  EXPECT_EQ(f.s.spawns.size(), 0u);
  f.put(b, {10, 20});
  ASSERT_EQ(f.s.count("Failure"), 1);
  EXPECT_EQ(f.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  f.put(b, kAway);
  EXPECT_EQ(f.frame->numberCollision, 0);
  f.put(b, {10, 20});
  EXPECT_EQ(f.s.count("Failure"), 1);
  f.put(b, kAway);
  f.put(a, kAway);
  f.put(a, {-10, 20});
  f.put(b, {10, 20});
  EXPECT_EQ(f.s.count("Failure"), 2);
  EXPECT_EQ(f.s.count("Success"), 0);
}

// A slot numbered outside 1 to 4 is a content error naming the level.
TEST(Figures, ASlotNumberOutsideOneToFourIsAContentError) {
  nlohmann::json slot = {{"name", "Slot"},
                         {"components", {{{"type", "ManagerLevel61"}, {"number", 5}}}}};
  auto lines =
      issueLines(checkScene(levelFile("60", nlohmann::json::array({slot}))), "Levels/60/Slot");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "error number: level 60: 5 is not a slot number (1 to 4)");
}

}  // namespace
}  // namespace levels::test
