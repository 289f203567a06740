// The fruit salad: three taps cut a fruit, the cut fruit slides into the bowl in scaled time,
// and the salad is ready once all three are cut.
#include <gtest/gtest.h>

#include <ostream>

#include "levels/common/level_test_scene.h"
#include "levels/fruit/Fruit.h"
#include "levels/fruit/SplitMolekula.h"

namespace levels::test {
namespace {

struct SaladScene : LevelScene {
  SaladScene() {
    root = e.createObject("14");
    root->setPosition({0, 5});
    const char* names[] = {"apple", "banana", "orange"};
    vx::Vec3 at[] = {{-25, 20}, {0, 25}, {25, 20}};
    vx::Vec3 into[] = {{-8, -35}, {0, -33}, {8, -35}};
    for (int i = 0; i < 3; ++i) {
      vx::GameObject* o = e.createObject(names[i], root);
      o->setLocalPosition(at[i]);
      add<vx::BoxCollider2D>(o, [](vx::BoxCollider2D& b) { b.size = {12, 12}; });
      pictures[i] =
          add<vx::SpriteRenderer>(o, [&](vx::SpriteRenderer& r) { r.picture = {names[i]}; });
      fruits[i] = add<Fruit>(o, [&](Fruit& f) {
        f._spriteRenderer = pictures[i];
        f.cut = {std::string(names[i]) + " cut"};
        f.target = into[i];
      });
    }
    salad = add<SplitMolekula>(e.createObject("Salad"), [&](SplitMolekula& s) {
      s.appleCut = {"apple cut"};
      s.bananaCut = {"banana cut"};
      s.orangeCut = {"orange cut"};
      s.apple = pictures[0];
      s.banana = pictures[1];
      s.orange = pictures[2];
      s._prefabTrue = success.get();
    });
  }
  vx::Vec3 worldOf(int i) const { return fruits[i]->gameObject().position(); }
  void tapFruit(int i, int times) {
    for (int k = 0; k < times; ++k) tap(worldOf(i));
  }
  vx::GameObject* root;
  vx::SpriteRenderer* pictures[3];
  Fruit* fruits[3];
  SplitMolekula* salad;
};

struct Taps {
  int apple, banana, orange;
  bool ready;
};
std::ostream& operator<<(std::ostream& os, const Taps& c) {
  return os << c.apple << "," << c.banana << "," << c.orange;
}

class FruitSalad : public ::testing::TestWithParam<Taps> {};

// Two taps leave a fruit whole; the third cuts it; the salad needs all three cut, and is
// signalled once, at (0, -10).
TEST_P(FruitSalad, ReadyOnlyWhenAllThreeAreCut) {
  SaladScene s;
  int taps[] = {GetParam().apple, GetParam().banana, GetParam().orange};
  for (int i = 0; i < 3; ++i) s.tapFruit(i, taps[i]);
  s.frames(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.fruits[i]->click, std::min(taps[i], 2)) << i;
    EXPECT_EQ(s.pictures[i]->picture == s.fruits[i]->cut, taps[i] >= 3) << i;
  }
  ASSERT_EQ(s.count("Success"), GetParam().ready ? 1 : 0);
  if (GetParam().ready) {
    EXPECT_EQ(s.spawns[0].position, (vx::Vec3{0, -10, 0}));
  }
}

INSTANTIATE_TEST_SUITE_P(Fruit, FruitSalad,
                         ::testing::Values(Taps{0, 0, 0, false}, Taps{2, 2, 2, false},
                                           Taps{3, 3, 2, false}, Taps{3, 2, 3, false},
                                           Taps{2, 3, 3, false}, Taps{3, 3, 3, true},
                                           Taps{5, 3, 4, true}));

// A cut fruit slides 10 units a second of scaled time toward its target (local to its parent)
// and lands on it exactly; it stands still while time is stopped. A whole fruit stays.
TEST(FruitSlide, CutFruitSlidesIntoTheBowlInScaledTime) {
  SaladScene s;
  s.tapFruit(0, 3);
  s.tapFruit(1, 2);
  vx::Vec3 start = s.fruits[0]->gameObject().localPosition();
  s.e.time().timeScale = 0;
  s.frames(30);
  EXPECT_EQ(s.fruits[0]->gameObject().localPosition(), start);
  s.e.time().timeScale = 1;
  s.frame(0.5f);
  vx::Vec3 now = s.fruits[0]->gameObject().localPosition();
  vx::Vec3 d = now - start;
  EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 5, 1e-3);
  s.frames(600);
  EXPECT_EQ(s.fruits[0]->gameObject().localPosition(), (vx::Vec3{-8, -35, 0}));
  EXPECT_EQ(s.fruits[0]->gameObject().position(), (vx::Vec3{-8, -30, 0}));
  EXPECT_EQ(s.fruits[1]->gameObject().localPosition(), (vx::Vec3{0, 25, 0}));
  // A tap on the landed piece sets the cut picture again and nothing else.
  s.tap({-8, -30});
  EXPECT_EQ(s.fruits[0]->click, 2);
}

}  // namespace
}  // namespace levels::test

namespace levels::test {
namespace {

// The salad watches for the very pictures the fruits are cut to.
TEST(FruitSaladContent, CutPicturesMustBeTheFruitsOwn) {
  auto salad = [](const char* bananaCut) {
    auto fruit = [](const char* name, const char* cut) {
      return nlohmann::json{{"name", name},
                            {"components",
                             {{{"type", "SpriteRenderer"}},
                              {{"type", "Fruit"},
                               {"_spriteRenderer", std::string("Levels/14/") + name},
                               {"cut", cut}}}}};
    };
    nlohmann::json judge = {{"name", "Salad"},
                            {"components",
                             {{{"type", "SplitMolekula"},
                               {"appleCut", "apple_cut"},
                               {"bananaCut", bananaCut},
                               {"orangeCut", "orange_cut"},
                               {"apple", "Levels/14/Apple"},
                               {"banana", "Levels/14/Banana"},
                               {"orange", "Levels/14/Orange"},
                               {"_prefabTrue", "@Success"}}}}};
    return issueLines(
        checkScene(levelFile("14", {fruit("Apple", "apple_cut"), fruit("Banana", "banana_cut"),
                                    fruit("Orange", "orange_cut"), judge})),
        "Levels/14/Salad");
  };
  EXPECT_EQ(salad("banana_cut"), std::vector<std::string>{});
  EXPECT_EQ(salad("apple_cut"),
            std::vector<std::string>{"error bananaCut: level 14: not the banana's cut picture, "
                                     "the salad could never be ready"});
}

}  // namespace
}  // namespace levels::test
