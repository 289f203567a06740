// The colour tubes on a hand-built scene of four tubes: lifting and dropping, the full tube,
// the win pattern, and a search of every state the player can reach from the level's start.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/statics.h"
#include "levels/common/level_test_scene.h"
#include "levels/tubes/Container.h"
#include "levels/tubes/Game.h"
#include "levels/tubes/NoF.h"

namespace levels::test {
namespace {

// The level's start: three balls in each of tubes 1-3, mixed, and tube 4 empty.
const std::string kStart = ".RBY.YRB.BYR....";

const char* const kColours[3] = {"red_circle", "blue_circle", "yellow_circle"};
constexpr char kLetters[4] = {'.', 'R', 'B', 'Y'};

// A slot of the win test: tube (0-3) and slot (0 top, 3 bottom).
using Slot = std::pair<int, int>;
// The level's slots: the bottom three of tubes 1-3, the top of tube 3, the bottom of tube 4.
const std::vector<Slot> kLevelSlots{{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3},
                                    {2, 1}, {2, 2}, {2, 3}, {2, 0}, {3, 3}};
// A first choice that lets empty slots make a group: the top slots of tubes 1 and 2.
const std::vector<Slot> kTopSlotsOfTubes1And2{{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3},
                                              {2, 1}, {2, 2}, {2, 3}, {0, 0}, {1, 0}};

struct Tubes {
  explicit Tubes(const std::vector<Slot>& winSlots = kLevelSlots) {
    vx::StaticRegistry::resetAll();
    for (int t = 0; t < 4; ++t) {
      vx::GameObject* tube = s.card("Tube" + std::to_string(t + 1), at(t), {12, 40});
      auto* c = s.add<Container>(tube, [](Container& k) {
        for (const char* name : kColours) k.colorBox.push_back(vx::Picture{name});
      });
      auto* n = s.add<NoF>(tube, [&](NoF& f) { f._prefabFalse = s.failure.get(); });
      for (int i = 0; i < 4; ++i) {
        vx::GameObject* slot = s.e.createObject("Slot" + std::to_string(i), tube);
        slots[t][i] = slot->addComponent<vx::SpriteRenderer>();
        c->box.items.emplace_back(slots[t][i]);
        n->box.items.emplace_back(slots[t][i]);
      }
      containers[t] = c;
    }
    game = s.add<Game>(s.e.createObject("Game"), [&](Game& g) {
      g._prefabTrue = s.success.get();
      for (auto [t, i] : winSlots) g.objwinbox.items.emplace_back(slots[t][i]);
    });
    set(kStart + ".");  // an empty board would match at once: empty equals empty
    s.frame();
  }
  static vx::Vec3 at(int t) { return {-27 + 18.0f * static_cast<float>(t), 0}; }
  // Sixteen letters, tube by tube from the top ('.' empty, R, B, Y), then the carried one.
  void set(const std::string& state) {
    for (int t = 0; t < 4; ++t)
      for (int i = 0; i < 4; ++i) {
        char ch = state[static_cast<size_t>(4 * t + i)];
        slots[t][i]->picture = pictures[static_cast<size_t>(colour(ch))];
      }
    Game::chvet = colour(state[16]);
    Game::perenos = state[16] != '.';
  }
  std::string get() const {
    std::string out;
    for (int t = 0; t < 4; ++t)
      for (int i = 0; i < 4; ++i) out += letter(slots[t][i]->picture.name);
    return out + (Game::perenos ? kLetters[Game::chvet] : '.');
  }
  static int colour(char ch) {
    for (int k = 1; k <= 3; ++k)
      if (kLetters[k] == ch) return k;
    return 0;
  }
  static char letter(const std::string& picture) {
    for (int k = 0; k < 3; ++k)
      if (picture == kColours[k]) return kLetters[k + 1];
    return '.';
  }
  LevelScene s;
  const std::array<vx::Picture, 4> pictures{vx::Picture{}, vx::Picture{kColours[0]},
                                            vx::Picture{kColours[1]}, vx::Picture{kColours[2]}};
  vx::SpriteRenderer* slots[4][4] = {};
  Container* containers[4] = {};
  Game* game = nullptr;
};

// A tap lifts the top ball; a tap on the same tube puts it back where it was.
TEST(Tubes, ABallLiftedAndPutBackLandsWhereItWas) {
  Tubes tb;
  tb.set(kStart + ".");
  tb.s.tap(Tubes::at(1));
  EXPECT_EQ(tb.get(), ".RBY..RB.BYR....Y");
  tb.s.tap(Tubes::at(1));
  EXPECT_EQ(tb.get(), kStart + ".");
  // Dropped elsewhere it goes to the lowest free slot: the bottom of the empty tube.
  tb.s.tap(Tubes::at(0));
  tb.s.tap(Tubes::at(3));
  EXPECT_EQ(tb.get(), "..BY.YRB.BYR...R.");
  EXPECT_EQ(tb.s.count("Failure"), 0);
}

// An empty tube gives nothing to lift; a full one takes nothing, fails each time, and the ball
// stays carried.
TEST(Tubes, EmptyAndFullTubesChangeNothing) {
  Tubes tb;
  tb.set("RRBY.YRB.BYR.....");
  tb.s.tap(Tubes::at(3));
  EXPECT_EQ(tb.get(), "RRBY.YRB.BYR.....");
  tb.s.tap(Tubes::at(1));
  tb.s.tap(Tubes::at(0));
  tb.s.tap(Tubes::at(0));
  EXPECT_EQ(tb.get(), "RRBY..RB.BYR....Y");
  ASSERT_EQ(tb.s.count("Failure"), 2);
  EXPECT_NEAR(tb.s.spawns[0].position.x, Tubes::at(0).x, 0.01f);
  tb.s.tap(Tubes::at(3));
  EXPECT_EQ(tb.get(), "RRBY..RB.BYR...Y.");
  EXPECT_EQ(tb.s.count("Failure"), 2);
}

// A picture that is none of the three colours is lifted with the carried number left as it was.
TEST(Tubes, AStrangeBallKeepsTheCarriedColour) {
  Tubes tb;
  tb.set(kStart + ".");
  Game::chvet = 2;
  tb.slots[0][1]->picture = vx::Picture{"coin"};
  tb.containers[0]->onPointerUp();
  EXPECT_EQ(Game::chvet, 2);
  EXPECT_TRUE(Game::perenos);
  EXPECT_TRUE(tb.slots[0][1]->picture.name.empty());
}

// The win comes in the frame the last ball lands, once, at the origin; with that ball still in
// the hand the slots do not match.
TEST(Tubes, TheSortedTubesWinOnce) {
  Tubes tb;
  tb.set(".RRR.BBB..YY...Y.");
  tb.s.tap(Tubes::at(3));
  EXPECT_EQ(tb.get(), ".RRR.BBB..YY....Y");
  EXPECT_EQ(tb.s.count("Success"), 0);
  tb.s.press(Tubes::at(2));
  EXPECT_EQ(tb.s.count("Success"), 0);
  tb.s.release(Tubes::at(2));
  ASSERT_EQ(tb.s.count("Success"), 1);
  EXPECT_EQ(tb.s.spawns.back().position, (vx::Vec3{0, 0, 0}));
  tb.s.tap(Tubes::at(2));
  tb.s.tap(Tubes::at(2));
  tb.s.frames(5);
  EXPECT_EQ(tb.s.count("Success"), 1);
}

// Nothing carried, tubes 1-3 each three balls of one colour, tube 4 empty.
bool reallySorted(const std::string& st) {
  if (st[16] != '.') return false;
  std::set<char> seen;
  for (int t = 0; t < 3; ++t) {
    std::string tube = st.substr(static_cast<size_t>(4 * t), 4);
    if (tube[0] != '.' || tube[1] == '.' || tube[1] != tube[2] || tube[1] != tube[3]) return false;
    seen.insert(tube[1]);
  }
  return seen.size() == 3 && st.substr(12, 4) == "....";
}

struct Reach {
  const char* name;
  std::vector<Slot> slots;
  bool emptyHandedUnsortedWins;
};
std::ostream& operator<<(std::ostream& os, const Reach& c) {
  return os << c.name;
}

class TubesReach : public ::testing::TestWithParam<Reach> {};

// Every state a player can reach from the start, through the real tubes. With the level's
// slots, a sorted state can be reached and wins, and no unsorted one does (nor any state while a
// ball is in the hand); with the top slots of tubes 1 and 2 instead, empty slots make a group and
// the tubes win unsorted.
TEST_P(TubesReach, OnlySortedStatesWin) {
  Tubes tb(GetParam().slots);
  std::set<std::string> seen{kStart + "."};
  std::deque<std::string> todo{kStart + "."};
  int sortedWins = 0, emptyHanded = 0;
  std::string example;
  while (!todo.empty()) {
    std::string st = todo.front();
    todo.pop_front();
    tb.set(st);
    if (tb.game->sorted() && !reallySorted(st)) {
      if (st[16] == '.') {
        if (emptyHanded++ == 0) example = st;
      } else {
        ADD_FAILURE() << "unsorted, with a ball in the hand, wins: " << st;
      }
    } else if (tb.game->sorted()) {
      ++sortedWins;
    }
    if (emptyHanded > 0 && GetParam().emptyHandedUnsortedWins) break;  // shown: enough
    for (int t = 0; t < 4; ++t) {
      tb.set(st);
      tb.containers[t]->onPointerUp();
      std::string next = tb.get();
      if (seen.insert(next).second) todo.push_back(next);
    }
  }
  EXPECT_EQ(emptyHanded > 0, GetParam().emptyHandedUnsortedWins) << "e.g. " << example;
  if (!GetParam().emptyHandedUnsortedWins) {
    EXPECT_GT(seen.size(), 1000u);
    EXPECT_GT(sortedWins, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Tubes, TubesReach,
                         ::testing::Values(Reach{"LevelSlots", kLevelSlots, false},
                                           Reach{"TopSlotsOfTubes1And2", kTopSlotsOfTubes1And2,
                                                 true}));

// A new load starts with nothing carried.
TEST(Tubes, AStartDropsTheCarriedBall) {
  Game::perenos = true;
  Game::chvet = 3;
  LevelScene s;
  s.add<Game>(s.e.createObject("Game"));
  s.frame();
  EXPECT_FALSE(Game::perenos);
  EXPECT_EQ(Game::chvet, 0);
}

}  // namespace
}  // namespace levels::test
