// The circles puzzle on a hand-built scene: which pairs win, the darkening half a second after a
// wrong pair, and taps while it is pending.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "levels/circles/ActiveCircle.h"
#include "levels/circles/Manager67.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

struct CirclesScene {
  CirclesScene() {
    for (int k = 0; k < 15; ++k) {
      vx::GameObject* c = s.card("Circle" + std::to_string(k), at(k), {6, 6});
      auto* r = s.add<vx::SpriteRenderer>(c, [](vx::SpriteRenderer& sr) { sr.setEnabled(false); });
      s.add<ActiveCircle>(c);
      renderers.push_back(r);
    }
    vx::GameObject* m = s.e.createObject("Manager");
    manager = s.add<Manager67>(m, [&](Manager67& g) {
      for (auto* r : renderers) g.spriteRenderersCircle.items.emplace_back(r);
      g._prefabTrue = s.success.get();
      g._prefabFalse = s.failure.get();
    });
    s.frame();
  }
  static vx::Vec3 at(int k) {
    return {-35.0f + 5.0f * static_cast<float>(k), static_cast<float>(10 * (k % 3)), 0};
  }
  void tap(int k) { s.tap(at(k)); }
  std::vector<int> litOnes() const {
    std::vector<int> out;
    for (int k = 0; k < 15; ++k)
      if (renderers[static_cast<size_t>(k)]->enabled()) out.push_back(k);
    return out;
  }
  LevelScene s;
  std::vector<vx::SpriteRenderer*> renderers;
  Manager67* manager = nullptr;
};

struct Pair {
  int first, second;
  bool wins;
  std::vector<int> lit;  // after the pair is judged
};
std::ostream& operator<<(std::ostream& os, const Pair& c) {
  return os << c.first << " then " << c.second;
}

class CirclesPair : public ::testing::TestWithParam<Pair> {};

// The two cat's eyes, in either order, win at the finger; any other pair (the same circle twice
// included) fails there and stays lit until the darkening.
TEST_P(CirclesPair, OnlyTheTwoRightCirclesWin) {
  CirclesScene c;
  const Pair& p = GetParam();
  c.tap(p.first);
  EXPECT_EQ(c.s.spawns.size(), 0u);
  c.tap(p.second);
  ASSERT_EQ(c.s.spawns.size(), 1u);
  EXPECT_EQ(c.s.spawns[0].original, p.wins ? "Success" : "Failure");
  EXPECT_NEAR(c.s.spawns[0].position.x, CirclesScene::at(p.second).x, 0.01f);
  EXPECT_EQ(c.litOnes(), p.lit);
}

INSTANTIATE_TEST_SUITE_P(Circles, CirclesPair,
                         ::testing::Values(Pair{6, 14, true, {6, 14}}, Pair{14, 6, true, {6, 14}},
                                           Pair{6, 6, false, {6}}, Pair{3, 4, false, {3, 4}},
                                           Pair{6, 13, false, {6, 13}},
                                           Pair{0, 14, false, {0, 14}}));

// A wrong pair goes dark half a second later, on game time (time scale 0 holds it); then a new
// pair is judged afresh and the right one wins.
TEST(Circles, AWrongPairGoesDarkHalfASecondLater) {
  CirclesScene c;
  c.tap(2);
  c.tap(9);
  c.s.e.time().timeScale = 0;
  c.s.frames(60);
  EXPECT_EQ(c.litOnes(), (std::vector<int>{2, 9}));
  c.s.e.time().timeScale = 1;
  c.s.frames(26);
  EXPECT_EQ(c.litOnes(), (std::vector<int>{2, 9}));
  c.s.frames(6);
  EXPECT_TRUE(c.litOnes().empty());
  EXPECT_EQ(ActiveCircle::quantityOver, 0);
  c.tap(6);
  c.tap(14);
  EXPECT_EQ(c.s.count("Success"), 1);
  EXPECT_EQ(c.s.count("Failure"), 1);
}

// Taps while a wrong pair is going dark are counted but light nothing and are never judged: the
// two right circles tapped then still win once the darkening has passed, not before.
TEST(Circles, TapsWhileGoingDarkAreNotJudged) {
  CirclesScene c;
  c.tap(1);
  c.tap(2);
  c.tap(6);
  c.tap(14);
  EXPECT_EQ(c.litOnes(), (std::vector<int>{1, 2}));
  EXPECT_EQ(ActiveCircle::quantityOver, Manager67::kDarkening + 2);
  c.s.frames(40);
  EXPECT_TRUE(c.litOnes().empty());
  EXPECT_EQ(c.s.count("Failure"), 1);
  EXPECT_EQ(c.s.count("Success"), 0);
  c.tap(14);
  c.tap(6);
  EXPECT_EQ(c.s.count("Success"), 1);
  EXPECT_EQ(c.s.count("Failure"), 1);

  // One eye tapped while going dark, the other after: not judged as a wrong pair with an eye
  // already dark; the eye tapped again completes the pair.
  CirclesScene late;
  late.tap(1);
  late.tap(2);
  late.tap(6);
  late.s.frames(40);
  late.tap(14);
  late.s.frames(5);
  EXPECT_EQ(late.s.count("Failure"), 1);
  EXPECT_EQ(late.litOnes(), (std::vector<int>{14}));
  late.tap(6);
  EXPECT_EQ(late.s.count("Success"), 1);
}

// After the win, more taps change nothing: one success, no failure.
TEST(Circles, TheWinIsJudgedOnce) {
  CirclesScene c;
  c.tap(6);
  c.tap(14);
  c.tap(3);
  c.tap(4);
  c.s.frames(60);
  EXPECT_EQ(c.s.count("Success"), 1);
  EXPECT_EQ(c.s.count("Failure"), 0);
  EXPECT_EQ(c.litOnes(), (std::vector<int>{6, 14}));
}

// Content with fewer than fifteen circles cannot be won: an error naming the level.
TEST(Circles, FewerThanFifteenCirclesIsAContentError) {
  nlohmann::json circles = nlohmann::json::array();
  nlohmann::json list = nlohmann::json::array();
  for (int k = 0; k < 10; ++k) {
    std::string name = "C";
    name += std::to_string(k);
    circles.push_back({{"name", name},
                       {"components",
                        {{{"type", "SpriteRenderer"}, {"enabled", false}},
                         {{"type", "CircleCollider2D"}},
                         {{"type", "ActiveCircle"}}}}});
    list.push_back("Levels/66/" + name);
  }
  circles.push_back({{"name", "Manager"},
                     {"components",
                      {{{"type", "Manager67"},
                        {"spriteRenderersCircle", list},
                        {"_prefabTrue", "@Success"},
                        {"_prefabFalse", "@Failure"}}}}});
  auto lines = issueLines(checkScene(levelFile("66", circles)), "Levels/66/Manager");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "error spriteRenderersCircle: level 66: needs at least 15 circles, has 10");
}

}  // namespace
}  // namespace levels::test
