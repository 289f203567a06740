// The cocktail puzzle on a hand-built scene: the berries' timeline, the blender's juices, the
// pour over the glass (once), the mint after it, and the restarts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody2d.h"
#include "levels/cocktail/MoveFruitO.h"
#include "levels/cocktail/PadeniiFruit.h"
#include "levels/cocktail/TrigMics.h"
#include "levels/cocktail/TrigStakan.h"
#include "levels/common/level_test_scene.h"
#include "levels/common/test_audio.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kMixer{0, 0, 0};
constexpr vx::Vec3 kGlass{30, -40, 0};
constexpr vx::Vec3 kAway{-30, 40, 0};

struct CocktailScene {
  CocktailScene() {
    s.allowReload();
    s.e.setAudio(&audio);
    mixer = s.e.createObject("Blender");
    mixer->setTag("Miks");
    mixer->setPosition(kAway);
    s.add<vx::BoxCollider2D>(mixer, [](vx::BoxCollider2D& b) {
      b.size = {10, 10};
      b.isTrigger = true;
    });
    s.add<vx::Rigidbody2D>(mixer, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    sok1 = s.add<vx::SpriteRenderer>(s.e.createObject("Juice1", mixer));
    sok2 = s.add<vx::SpriteRenderer>(s.e.createObject("Juice2", mixer));
    mics = s.add<TrigMics>(mixer, [&](TrigMics& m) {
      m.Sok1 = sok1;
      m.Sok2 = sok2;
      m.s1 = {"red"};
      m.s2 = {"blue"};
      m.s3 = {"red spoiled"};
      m.s4 = {"blue spoiled"};
      m.s5 = {"purple"};
      m._prefabFalse = s.failure.get();
    });
    vx::GameObject* g = s.e.createObject("Glass");
    g->setPosition(kGlass);
    s.add<vx::BoxCollider2D>(g, [](vx::BoxCollider2D& b) {
      b.size = {12, 12};
      b.isTrigger = true;
    });
    filled = s.e.createObject("Filled", g);
    filled->setActive(false);
    mintInGlass = s.e.createObject("MintInGlass", g);
    mintInGlass->setActive(false);
    auto* pouring = s.add<vx::AudioSource>(g, [](vx::AudioSource& a) { a.clip.name = "pour"; });
    stakan = s.add<TrigStakan>(g, [&](TrigStakan& t) {
      t.littleMind = mintInGlass;
      t.glass = filled;
      t.magenta = {"purple"};
      t._audioSource = pouring;
      t._spriteRenderer = sok2;
      t._prefabTrue = s.success.get();
      t._prefabFalse = s.failure.get();
    });
    mint = thing("Mint", "Myata", {-30, -40});
  }
  vx::GameObject* thing(const std::string& name, const std::string& tag, vx::Vec3 at) {
    vx::GameObject* o = s.card(name, at, {4, 4});
    o->setTag(tag);
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    return o;
  }
  // A berry of that tag dropped into the blender.
  // Read through a reference, which notices the removal.
  vx::ObjRef berry(const std::string& tag) {
    vx::GameObject* b = thing("Berry", tag, {0, 30});
    b->setPosition(mixer->position());
    vx::ObjRef ref(b);
    s.frames(3);
    return ref;
  }
  void put(vx::GameObject* o, vx::Vec3 at, int frames = 3) {
    o->setPosition(at);
    s.frames(frames);
  }
  CountingAudio audio;  // outlives the scene, whose sound sources stop at its end
  LevelScene s;
  vx::GameObject* mixer = nullptr;
  vx::SpriteRenderer* sok1 = nullptr;
  vx::SpriteRenderer* sok2 = nullptr;
  TrigMics* mics = nullptr;
  TrigStakan* stakan = nullptr;
  vx::GameObject* filled = nullptr;
  vx::GameObject* mintInGlass = nullptr;
  vx::GameObject* mint = nullptr;
};

struct Mix {
  std::vector<const char*> berries;
  const char* first;   // Sok1 after them ("" empty)
  const char* result;  // Sok2 after them
  bool spoiled;
};
std::ostream& operator<<(std::ostream& os, const Mix& c) {
  for (auto* b : c.berries) os << b << " ";
  return os;
}

class CocktailMix : public ::testing::TestWithParam<Mix> {};

// Red and blue in either order make the mixed juice; two of one colour spoil it, fail at the
// finger and restart the level half a second later. Every berry counted is used up.
TEST_P(CocktailMix, TwoColoursMixAndOneColourSpoils) {
  CocktailScene c;
  c.put(c.mixer, kMixer);
  std::vector<vx::ObjRef> used;
  for (const char* b : GetParam().berries) used.push_back(c.berry(b));
  EXPECT_EQ(c.sok1->picture.name, GetParam().first);
  EXPECT_EQ(c.sok2->picture.name, GetParam().result);
  for (const vx::ObjRef& b : used) EXPECT_FALSE(b);
  EXPECT_EQ(c.s.count("Failure"), GetParam().spoiled ? 1 : 0);
  c.s.frames(30);
  EXPECT_EQ(c.s.e.sceneLoads(), GetParam().spoiled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cocktail, CocktailMix,
                         ::testing::Values(Mix{{"Red"}, "red", "", false},
                                           Mix{{"Blue"}, "blue", "", false},
                                           Mix{{"Red", "Blue"}, "", "purple", false},
                                           Mix{{"Blue", "Red"}, "", "purple", false},
                                           Mix{{"Red", "Red"}, "", "red spoiled", true},
                                           Mix{{"Blue", "Blue"}, "", "blue spoiled", true}));

// Once mixed, a berry that falls in stays in the scene and changes nothing; other things in the
// blender are ignored.
TEST(Cocktail, BerriesAfterTheMixPassThrough) {
  CocktailScene c;
  c.put(c.mixer, kMixer);
  c.berry("Red");
  c.berry("Blue");
  vx::ObjRef late = c.berry("Red");
  vx::ObjRef leaf = c.berry("Leaf");
  EXPECT_TRUE(late);
  EXPECT_TRUE(leaf);
  EXPECT_EQ(c.sok2->picture.name, "purple");
  EXPECT_TRUE(c.sok1->picture.name.empty());
  EXPECT_EQ(c.s.spawns.size(), 0u);
}

// The mixed juice held over the glass pours once: one sound, the juice leaves the blender, the
// filled glass shows, however many steps it stays. Mint that came before waits and is taken
// while still there; then one success at the finger and both counters back to 0.
TEST(Cocktail, PourOnceThenTheMintWins) {
  CocktailScene c;
  c.put(c.mixer, kMixer);
  c.berry("Blue");
  c.berry("Red");
  vx::ObjRef mint(c.mint);
  c.put(c.mint, kGlass);
  EXPECT_TRUE(mint);
  EXPECT_FALSE(c.mintInGlass->activeSelf());
  c.put(c.mixer, kGlass, 60);
  EXPECT_EQ(c.audio.started["pour"], 1);
  EXPECT_FALSE(c.sok2->enabled());
  EXPECT_EQ(c.sok2->picture.name, "purple");
  EXPECT_TRUE(c.filled->activeSelf());
  EXPECT_FALSE(mint);
  EXPECT_TRUE(c.mintInGlass->activeSelf());
  ASSERT_EQ(c.s.count("Success"), 1);
  EXPECT_EQ(c.stakan->w1, 0);
  EXPECT_EQ(c.stakan->w2, 0);
  c.s.frames(60);
  EXPECT_EQ(c.s.count("Success"), 1);
  EXPECT_EQ(c.audio.started["pour"], 1);
  EXPECT_EQ(c.s.count("Failure"), 0);
  EXPECT_EQ(c.s.e.sceneLoads(), 0);
}

struct Pour {
  std::vector<const char*> berries;
};
std::ostream& operator<<(std::ostream& os, const Pour& c) {
  os << "blender with";
  for (auto* b : c.berries) os << " " << b;
  return os;
}

class CocktailWrongPour : public ::testing::TestWithParam<Pour> {};

// A blender without the mixed juice over the glass fails once at the finger however long it
// stays, pours nothing, and the level restarts half a second later.
TEST_P(CocktailWrongPour, AnyOtherJuiceFailsOnceAndRestarts) {
  CocktailScene c;
  c.put(c.mixer, kMixer);
  for (const char* b : GetParam().berries) c.berry(b);
  c.put(c.mixer, kGlass, 20);
  EXPECT_EQ(c.s.count("Failure"), 1);
  EXPECT_FALSE(c.filled->activeSelf());
  EXPECT_EQ(c.audio.started["pour"], 0);
  EXPECT_EQ(c.s.e.sceneLoads(), 0);
  c.s.frames(20);
  EXPECT_EQ(c.s.e.sceneLoads(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cocktail, CocktailWrongPour,
                         ::testing::Values(Pour{{}}, Pour{{"Red"}}, Pour{{"Blue"}}));

struct SpawnerScene {
  SpawnerScene() {
    game = s.e.createObject("GameView");
    red = std::make_shared<vx::GameObject>("Strawberry");
    red->setLocalPosition({-4, -3, 0});
    blue = std::make_shared<vx::GameObject>("Blueberry");
    blue->setLocalPosition({4, -3, 0});
    branch = s.e.createObject("Branch");
    branch->setPosition({0, 50});
    s.add<PadeniiFruit>(branch, [&](PadeniiFruit& p) {
      p.fruitRed = red.get();
      p.fruitBlue = blue.get();
      p._game = game;
    });
  }
  void seconds(float t) { s.frames(static_cast<int>(t * 60 + 0.5f)); }
  size_t onBranch() const { return branch->children().size(); }
  LevelScene s;
  std::shared_ptr<vx::GameObject> red, blue;
  vx::GameObject* game = nullptr;
  vx::GameObject* branch = nullptr;
};

// Red at 3 s and blue at 6 s, under the branch at their templates' places, each gone 5 s
// later; the cycle repeats every 6 s.
TEST(CocktailBranch, RedAtThreeBlueAtSixEachForFiveSeconds) {
  SpawnerScene b;
  b.seconds(2.9f);
  EXPECT_EQ(b.s.spawns.size(), 0u);
  b.seconds(0.2f);
  ASSERT_EQ(b.s.count("Strawberry"), 1);
  EXPECT_TRUE(b.s.spawns[0].hasParent);
  EXPECT_NEAR(b.branch->children()[0]->position().x, -4, 0.01f);
  EXPECT_NEAR(b.branch->children()[0]->position().y, 47, 0.01f);
  b.seconds(2.9f);
  ASSERT_EQ(b.s.count("Blueberry"), 1);
  EXPECT_EQ(b.onBranch(), 2u);
  b.seconds(2.1f);  // 8.1 s: the red one is gone
  EXPECT_EQ(b.onBranch(), 1u);
  b.seconds(1.0f);  // 9.1 s: a new red one
  EXPECT_EQ(b.s.count("Strawberry"), 2);
  b.seconds(2.0f);  // 11.1 s: the first blue one is gone
  EXPECT_EQ(b.onBranch(), 1u);
}

// Time scale 0 or the game view covered: no berries fall, and the clock goes on afterwards.
TEST(CocktailBranch, TheBranchWaitsWhileNotInPlay) {
  for (bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "game view covered" : "time scale 0");
    SpawnerScene b;
    b.seconds(2);
    if (covered)
      b.game->setActive(false);
    else
      b.s.e.time().timeScale = 0;
    b.seconds(20);
    EXPECT_EQ(b.s.spawns.size(), 0u);
    b.game->setActive(true);
    b.s.e.time().timeScale = 1;
    b.seconds(1.1f);
    EXPECT_EQ(b.s.count("Strawberry"), 1);
  }
}

// A press on the mint shows its bigger picture.
TEST(Cocktail, TheMintGrowsOnPress) {
  LevelScene s;
  vx::GameObject* m = s.card("Mint", {-28, -42});
  auto* r = s.add<vx::SpriteRenderer>(m, [](vx::SpriteRenderer& sr) { sr.picture = {"sprout"}; });
  s.add<MoveFruitO>(m, [&](MoveFruitO& f) {
    f.spriteRenderer = r;
    f.bigMint = {"herb"};
  });
  s.tap({0, 0});
  EXPECT_EQ(r->picture.name, "sprout");
  s.tap({-28, -42});
  EXPECT_EQ(r->picture.name, "herb");
}

}  // namespace
}  // namespace levels::test
