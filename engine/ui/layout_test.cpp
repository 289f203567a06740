/*
 * Compares computed rectangles with values worked out by hand. A box goes from anchors in its
 * parent's rectangle, up the parent chain to canvas units, then through the canvas's scale and
 * centring to pixels, where y is flipped. The tables repeat the same boxes on several screen
 * shapes, so that scale and empty bands both come into play. No test here runs a frame, so the
 * results have to follow from the fields as they stand at the time of the call.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

using uitest::Box;
using uitest::kStretch;
using uitest::UiScene;

constexpr Vec2 kPhone{1080, 2340};  // the reference shape
constexpr Vec2 kTall{540, 1260};    // 9:21: half the scale, bands above and below
constexpr Vec2 kSquat{1170, 1560};  // 3:4: two thirds of the scale, bands left and right

// The tolerance allows for thirds that floats can't hold exactly; `what` names the table row in a
// failure message.
void expectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.w, want.w, 0.01f) << what;
  EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST(UiLayout, CanvasIsTheReferenceScaledToFitAndCentred) {
  // The smaller of the two width and height ratios wins. At 540 x 1260 these are 0.5 and about
  // 0.54, so the scale is 0.5, the canvas is 1170 pixels high, and the 90 left over split into 45
  // above and below.
  struct Case {
    Vec2 screen;
    float scale;
    Rect rect;
  } cases[] = {
      {kPhone, 1, {0, 0, 1080, 2340}},
      {kTall, 0.5f, {0, 45, 540, 1170}},
      {kSquat, 2 / 3.f, {225, 0, 720, 1560}},
  };
  for (const Case& c : cases) {
    UiScene s(c.screen);
    std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
    EXPECT_NEAR(s.canvas->scaleFactor(), c.scale, 1e-5f) << what;
    expectRect(s.canvas->screenRect(), c.rect, what);
    // A canvas point and back; the canvas's top left is the rectangle's top left on screen.
    Vec2 px = s.canvas->canvasToScreen(Vec2{0, 2340});
    EXPECT_NEAR(px.x, c.rect.x, 0.01f) << what;
    EXPECT_NEAR(px.y, c.rect.y, 0.01f) << what;
    // The two coordinates differ and lie off centre, so swapped axes or a missing y flip would
    // show in the round trip.
    Vec2 back = s.canvas->screenToCanvas(s.canvas->canvasToScreen(Vec2{123, 456}));
    EXPECT_NEAR(back.x, 123, 0.01f) << what;
    EXPECT_NEAR(back.y, 456, 0.01f) << what;
  }
}

TEST(UiLayout, OneBoxOnThreeScreens) {
  // Layout works in reference units, so one canvasRect serves all screens and only the pixel
  // rectangles differ. For the top-left box the pivot is at (40, 2280) and its bottom at 2160; on
  // the phone its top is 2340 - 2280 = 60, and on the tall screen 45 + 60 * 0.5 = 75.
  struct Case {
    const char* name;
    Box box;
    Rect canvasRect;
    Rect onPhone, onTall, onSquat;
  } cases[] = {
      {"stretched over the canvas",
       kStretch,
       {0, 0, 1080, 2340},
       {0, 0, 1080, 2340},
       {0, 45, 540, 1170},
       {225, 0, 720, 1560}},
      {"fixed size in the middle",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
       {440, 1120, 200, 100},
       {440, 1120, 200, 100},
       {220, 605, 100, 50},
       {225 + 440 * 2 / 3.f, 1120 * 2 / 3.f, 400 / 3.f, 200 / 3.f}},
      {"top-left corner, pivot at its top left",
       {{0, 1}, {0, 1}, {40, -60}, {300, 120}, {0, 1}},
       {40, 2160, 300, 120},
       {40, 60, 300, 120},
       {20, 75, 150, 60},
       {225 + 80 / 3.f, 40, 200, 80}},
      {"bottom bar, stretched with margins",
       {{0, 0}, {1, 0}, {0, 50}, {-100, 200}, {0.5f, 0}},
       {50, 50, 980, 200},
       {50, 2090, 980, 200},
       {25, 1090, 490, 100},
       {225 + 100 / 3.f, 2090 * 2 / 3.f, 1960 / 3.f, 400 / 3.f}},
      {"pivot off centre moves the box around its anchor",
       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0}},
       {540, 1170, 200, 100},
       {540, 1070, 200, 100},
       {270, 580, 100, 50},
       {585, 713.333f, 400 / 3.f, 200 / 3.f}},
  };
  for (const Case& c : cases) {
    // Both arrays are read with the same index, so their order must match.
    Rect want[] = {c.onPhone, c.onTall, c.onSquat};
    Vec2 screens[] = {kPhone, kTall, kSquat};
    for (int i = 0; i < 3; ++i) {
      UiScene s(screens[i]);
      auto* rt = s.box(s.root, "Box", c.box)->getComponent<RectTransform>();
      std::string what = std::string(c.name) + " on screen " + std::to_string(i);
      expectRect(rt->rectInCanvas(), c.canvasRect, what);
      expectRect(rt->screenRect(), want[i], what);
    }
  }
}

// A child of a 600 x 400 panel in the middle of the canvas; the panel and the child may be scaled.
TEST(UiLayout, NestingAndScale) {
  // The panel covers x 240 to 840 and y 970 to 1370. The corner child's pivot is its own top
  // right, 10 units in from the panel's, at (830, 1360), which puts its left edge at 730 and its
  // top at pixel 980.
  const Box panel{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}};
  const Box corner{{1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}};
  // Scales act about the pivot. At half scale the panel's right edge is 690 and the 10-unit gap
  // becomes 5, so the child ends at 685 and starts at 635. A child scale of -1 flips it over its
  // right edge, to 830 through 930, and the size stays positive.
  struct Case {
    const char* name;
    Box child;
    Vec2 panelScale, childScale;
    Vec2 screen;
    Rect want;
  } cases[] = {
      {"top-right corner of the panel", corner, {1, 1}, {1, 1}, kPhone, {730, 980, 100, 50}},
      {"the same on a 3:4 screen",
       corner,
       {1, 1},
       {1, 1},
       kSquat,
       {225 + 730 * 2 / 3.f, 980 * 2 / 3.f, 200 / 3.f, 100 / 3.f}},
      {"panel at half scale takes the child with it",
       corner,
       {0.5f, 0.5f},
       {1, 1},
       kPhone,
       {635, 1075, 50, 25}},
      {"child scaled about its own pivot", corner, {1, 1}, {2, 1}, kPhone, {630, 980, 200, 50}},
      {"child stretched inside a half-scale panel",
       {{0, 0}, {1, 1}, {0, 0}, {-20, -20}},
       {0.5f, 0.5f},
       {1, 1},
       kPhone,
       {395, 1075, 290, 190}},
      {"mirrored child keeps a positive size",
       corner,
       {1, 1},
       {-1, 1},
       kPhone,
       {830, 980, 100, 50}},
  };
  for (const Case& c : cases) {
    UiScene s(c.screen);
    GameObject* p = s.box(s.root, "Panel", panel);
    // The scale belongs to the object and not to the RectTransform, and it also applies to
    // everything inside the panel.
    p->setLocalScale({c.panelScale.x, c.panelScale.y, 1});
    GameObject* ch = s.box(p, "Child", c.child);
    ch->setLocalScale({c.childScale.x, c.childScale.y, 1});
    expectRect(ch->getComponent<RectTransform>()->screenRect(), c.want, c.name);
  }
}

TEST(UiLayout, ObjectsWithoutRectTransformFillTheirParentAndNoCanvasMeansNoRect) {
  UiScene s;
  GameObject* panel = s.box(s.root, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}});
  GameObject* group = s.e.createObject("Group", panel);  // a plain object in between
  GameObject* child = s.box(group, "Child", kStretch);
  // The group passes the panel's rectangle on unchanged, so the stretched child gets 600 x 400 and
  // not the whole canvas.
  expectRect(child->getComponent<RectTransform>()->screenRect(), {240, 970, 600, 400}, "in group");

  GameObject* loose = s.e.createObject("Loose");
  auto* rt = loose->addComponent<RectTransform>();
  EXPECT_EQ(rt->canvas(), nullptr);
  EXPECT_EQ(rt->screenRect(), Rect{});
  // A canvas hung under something else is still a root of layout.
  GameObject* world = s.e.createObject("World");
  // A scale above the canvas must have no effect: were it applied, the full box would come out
  // three times too large.
  world->setLocalScale({3, 3, 1});
  GameObject* inner = s.e.createObject("Inner", world);
  inner->addComponent<Canvas>();
  GameObject* full = s.box(inner, "Full", kStretch);
  expectRect(full->getComponent<RectTransform>()->screenRect(), {0, 0, 1080, 2340}, "inner canvas");
}

TEST(UiLayout, FollowsChangesAtOnce) {
  UiScene s;
  GameObject* o = s.box(s.root, "Box", {{0, 0}, {0, 0}, {100, 100}, {50, 50}});
  auto* rt = o->getComponent<RectTransform>();
  rt->anchoredPosition = {200, 300};
  // The pivot is in the middle, so the left edge is 200 - 25 = 175 and the bottom is 300 - 25 =
  // 275.
  expectRect(rt->rectInCanvas(), {175, 275, 50, 50}, "moved");
  // Only the device size changes; no object is touched or rebuilt. The box's top at 325 lands 2015
  // units below the canvas top, halved and then moved down by the 45-pixel band.
  s.device.size = kTall;
  expectRect(rt->screenRect(), {87.5f, 45 + (2340 - 325) * 0.5f, 25, 25},
             "after the screen changed");
}

}  // namespace
}  // namespace vx
