// The block of flats on a hand-built scene: windows that light their room, the wrong windows'
// release, the cat in its lit room, and the content check for a window with no room.
#include <gtest/gtest.h>

#include "levels/answers/NWindw.h"
#include "levels/answers/WinWind2.h"
#include "levels/common/level_test_scene.h"
#include "levels/window/WindActive.h"

namespace levels::test {
namespace {

// Sets every template field of a component (_prefabTrue, _prefabFalse) to `tmpl`.
class SetTemplates : public vx::PartialFieldVisitor {
 public:
  explicit SetTemplates(vx::GameObject* tmpl) : tmpl_(tmpl) {}
  void visit(const char*, vx::ObjRef& r) override { r = tmpl_; }

 private:
  vx::GameObject* tmpl_;
};

template <class T>
void answer(LevelScene& s, vx::GameObject* o, vx::GameObject* tmpl) {
  s.add<T>(o, [&](T& a) {
    SetTemplates set(tmpl);
    a.fields(set);
  });
}

TEST(Window, APressLightsTheRoomAndOnlyTheEmptyWindowFailsOnRelease) {
  LevelScene s;
  vx::GameObject* empty = s.card("Empty", {-18, 0}, {14, 14});
  empty->addComponent<WindActive>();
  answer<NWindw>(s, empty, s.failure.get());
  vx::GameObject* plant = s.e.createObject("Plant", empty);
  plant->setActive(false);

  vx::GameObject* home = s.card("CatWindow", {18, 0, 0}, {14, 14});
  home->addComponent<WindActive>();
  vx::GameObject* room = s.e.createObject("Room", home);
  room->setActive(false);
  vx::GameObject* cat = s.e.createObject("Cat", room);
  s.add<vx::BoxCollider2D>(cat, [](vx::BoxCollider2D& b) { b.size = {8, 8}; });
  // In front of its window.
  cat->setLocalPosition({0, 0, -1});
  answer<WinWind2>(s, cat, s.success.get());
  s.frame();

  s.press({-18, 0});
  EXPECT_TRUE(plant->activeSelf());
  EXPECT_EQ(s.count("Failure"), 0);
  s.release({-18, 0});
  EXPECT_EQ(s.count("Failure"), 1);
  // The cat's window lights without a failure; the cat, in front, is then the answer.
  s.tap({18, 0});
  EXPECT_TRUE(room->activeSelf());
  EXPECT_EQ(s.count("Failure"), 1);
  EXPECT_EQ(s.count("Success"), 0);
  s.tap({18, 0});
  EXPECT_EQ(s.count("Success"), 1);
}

TEST(WindowContentCheck, AWindowWithNoRoomIsAnErrorNamingTheLevel) {
  auto issues =
      checkScene(levelFile("41", {{{"name", "Window"}, {"components", {{{"type", "WindActive"}}}}},
                                  {{"name", "Lit"},
                                   {"components", {{{"type", "WindActive"}}}},
                                   {"children", {{{"name", "Room"}, {"active", false}}}}}}));
  EXPECT_EQ(
      issueLines(issues, "Levels/41/Window"),
      std::vector<std::string>{"error : level 41: the window has no room (first child) to show"});
  EXPECT_TRUE(issueLines(issues, "Levels/41/Lit").empty());
}

}  // namespace
}  // namespace levels::test
