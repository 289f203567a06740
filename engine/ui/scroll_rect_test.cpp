#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

using uitest::UiScene;

class PointerLog : public Component {
  VX_COMPONENT(PointerLog)
 public:
  void onPointerDown() override { ++downs; }
  void onPointerDrag() override { ++drags; }
  void onPointerUpAsButton() override { ++upsOver; }
  int downs = 0, drags = 0, upsOver = 0;
};

// A level map: a top bar 300 units high over a scrolling list 2040 high, whose content is 5000
// high, hangs from the list's top and holds one level button 300 below its top.
class MapScene : public UiScene {
 public:
  MapScene() {
    GameObject* bar = box(root, "Bar", {{0, 1}, {1, 1}, {0, 0}, {0, 300}, {0.5f, 1}});
    bar->addComponent<Image>();
    list = box(root, "List", uitest::kStretch);
    list->getComponent<RectTransform>()->stretch(0, 0, 0, 300);
    list->addComponent<Image>();
    list->addComponent<RectMask>();
    scroll = list->addComponent<ScrollRect>();
    GameObject* c = box(list, "Content", {{0, 1}, {1, 1}, {0, 0}, {0, 5000}, {0.5f, 1}});
    content = c->getComponent<RectTransform>();
    scroll->content = ObjRef(c);
    level = box(c, "7", {{0.5f, 1}, {0.5f, 1}, {0, -300}, {400, 200}});
    level->addComponent<Image>();
    button = level->addComponent<Button>();
    button->addListener([this] { ++clicks; });
    log = level->addComponent<PointerLog>();
    onLevel = centerOf(level);  // (540, 600) on the phone screen
    onBar = centerOf(bar);
  }
  float y() const { return content->anchoredPosition.y; }

  GameObject* list;
  ScrollRect* scroll;
  RectTransform* content;
  GameObject* level;
  Button* button;
  PointerLog* log;
  int clicks = 0;
  Vec2 onLevel, onBar;
};

TEST(UiScrollRect, ADragMovesTheContentWhileThePressStillReachesTheButton) {
  MapScene s;
  ASSERT_NEAR(s.onLevel.y, 600, 0.01f);
  s.press(s.onLevel);
  EXPECT_EQ(s.log->downs, 1);
  // 40 pixels a frame upwards. The first step passes the threshold; from there the content
  // follows the pointer frame by frame.
  for (int i = 1; i <= 6; ++i) {
    s.move({540, 600.f - 40.f * static_cast<float>(i)});
    EXPECT_NEAR(s.y(), 40.f * static_cast<float>(i - 1), 0.01f) << "step " << i;
  }
  EXPECT_TRUE(s.scroll->dragging());
  EXPECT_FALSE(s.button->pressed());  // a scroll, not a press of the button any more
  EXPECT_GE(s.log->drags, 6);
  // The button moved with the content and is under the pointer again: its object hears the
  // release over it, but a scroll is no click.
  s.release({540, 360});
  EXPECT_EQ(s.log->upsOver, 1);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_FALSE(s.scroll->dragging());
}

TEST(UiScrollRect, ATapOrASmallWobbleDoesNotScroll) {
  MapScene s;
  s.tap(s.onLevel);
  EXPECT_EQ(s.y(), 0);
  EXPECT_EQ(s.clicks, 1);

  s.press(s.onLevel);
  s.move(s.onLevel + Vec2{15, -15});
  s.release(s.onLevel + Vec2{15, -15});
  for (int i = 0; i < 10; ++i) s.frame();
  EXPECT_EQ(s.y(), 0);
  EXPECT_EQ(s.clicks, 2);
}

TEST(UiScrollRect, APressOutsideTheListDoesNotScrollIt) {
  MapScene s;
  s.drag(s.onBar, s.onBar + Vec2{0, 600}, 10);
  for (int i = 0; i < 10; ++i) s.frame();
  EXPECT_EQ(s.y(), 0);
}

TEST(UiScrollRect, PulledPastTheEndItStretchesLessThanThePointerAndSpringsBack) {
  MapScene s;
  s.press(s.onLevel);
  // Downwards, past the top.
  for (int i = 1; i <= 10; ++i) s.move({540, 600.f + 60.f * static_cast<float>(i)});
  EXPECT_LT(s.y(), -50);
  EXPECT_GT(s.y(), -540);
  s.release({540, 1200});
  for (int i = 0; i < 120; ++i) s.frame();
  EXPECT_NEAR(s.y(), 0, 0.5f);
  EXPECT_EQ(s.scroll->velocity().y, 0);
}

TEST(UiScrollRect, AFlingGlidesOnWithInertiaAndStopsInsideTheBounds) {
  for (bool inertia : {true, false}) {
    MapScene s;
    s.scroll->inertia = inertia;
    s.press(s.onLevel);
    for (int i = 1; i <= 5; ++i) s.move({540, 600.f - 100.f * static_cast<float>(i)});
    float atRelease = s.y();
    s.release({540, 100});
    for (int i = 0; i < 600; ++i) s.frame();
    float settled = s.y();
    s.frame();
    EXPECT_EQ(s.y(), settled) << "still moving, inertia " << inertia;
    if (inertia) {
      EXPECT_GT(settled, atRelease + 100);
      EXPECT_LE(settled, 2960.5f);  // the bottom of the content at the bottom of the list
    } else {
      EXPECT_EQ(settled, atRelease);
    }
  }
}

TEST(UiScrollRect, ScrollToAndNormalizedPosition) {
  MapScene s;
  EXPECT_NEAR(s.scroll->normalizedPosition(), 1, 1e-4f);  // at the top
  s.scroll->scrollTo(0);
  EXPECT_NEAR(s.y(), 2960, 0.01f);
  EXPECT_NEAR(s.scroll->normalizedPosition(), 0, 1e-4f);
  s.scroll->scrollTo(0.25f);
  EXPECT_NEAR(s.y(), 2220, 0.01f);
  EXPECT_NEAR(s.scroll->normalizedPosition(), 0.25f, 1e-4f);
  s.frame();
  EXPECT_NEAR(s.y(), 2220, 0.01f);  // inside the bounds, nothing moves it

  // Content shorter than the list rests at its top and reports 0.
  s.content->sizeDelta.y = 1000;
  for (int i = 0; i < 120; ++i) s.frame();
  EXPECT_NEAR(s.y(), 0, 0.5f);
  EXPECT_EQ(s.scroll->normalizedPosition(), 0);
}

}  // namespace
}  // namespace vx
