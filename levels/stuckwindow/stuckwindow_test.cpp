// The stuck window on a hand-built scene: what each tap does, in order with the sounds.
#include <gtest/gtest.h>

#include "levels/common/level_test_scene.h"
#include "levels/stuckwindow/Windows.h"

namespace levels::test {
namespace {

using Lines = std::vector<std::string>;

TEST(WindowStuck, CreaksThenOpensOnTheSecondTapThenNothing) {
  Lines order;
  // Declared before the scene, so it is destroyed after the engine that plays through it. Sounds
  // and spawns share `order`, which lets one comparison check their sequence.
  SoundLog audio(order);
  LevelScene s;
  s.e.setAudio(&audio);
  s.onSpawned = [&](const std::string& name) { order.push_back("spawn " + name); };
  vx::GameObject* open = s.e.createObject("Open");
  open->setActive(false);
  vx::GameObject* cellar = s.card("Cellar", {32, -37}, {14, 10});
  auto* w = s.add<Windows>(cellar, [&](Windows& win) {
    win._window = open;
    win._prefabTrue = s.success.get();
  });
  w->_audioSource =
      s.add<vx::AudioSource>(cellar, [](vx::AudioSource& a) { a.clip.name = "creak"; });

  s.tap({0, 20});  // beside it
  EXPECT_TRUE(order.empty());
  // 2 left of and 1 above the card's position, well within half its 14 by 10 size.
  s.tap({30, -36});
  EXPECT_EQ(order, Lines{"play creak"});
  EXPECT_FALSE(open->activeSelf());
  s.tap({34, -38});
  EXPECT_EQ(order, (Lines{"play creak", "play creak", "spawn Success"}));
  EXPECT_TRUE(open->activeSelf());
  ASSERT_EQ(s.spawns.size(), 1u);
  // The tap was at x 34, yet the marker is at 38: its place is fixed, not taken from the pointer.
  EXPECT_EQ(s.spawns[0].position.x, 38);
  EXPECT_EQ(s.spawns[0].position.y, -38);
  for (int i = 0; i < 3; ++i) s.tap({32, -37});
  EXPECT_EQ(order.size(), 3u);
  // 1 + 1 + 3 taps on the card: late ones are still counted, the one beside it is not.
  EXPECT_EQ(w->click, 5);
}

TEST(WindowStuck, ContentWithoutTheOpenWindowIsAnError) {
  auto issues = checkScene(
      levelFile("11", {{{"name", "Cellar"},
                        {"components", {{{"type", "Windows"}, {"_prefabTrue", "@Success"}}}}}}));
  // The absent `_audioSource` adds no line, since the sound is optional.
  EXPECT_EQ(issueLines(issues), Lines{"error _window: level 11: not set, nothing would open"});
}

}  // namespace
}  // namespace levels::test
