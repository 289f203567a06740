/*
 * Checks which object gets the pointer where things overlap, by picking at chosen points and by
 * whole taps. Within a canvas the later drawn element wins, the canvas's sorting order decides
 * between canvases, and the interface goes ahead of the world. Many tests change one condition,
 * such as activity, a raycast flag, a group or a mask, and pick again at the same point to see who
 * takes over. Points are written in canvas units and converted first, because picking takes screen
 * pixels.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

using uitest::kStretch;
using uitest::UiScene;

// Stands in for a world 2D collider: covers the whole screen and claims a huge order.
class WorldTarget : public Component {
  VX_COMPONENT(WorldTarget)
 public:
  PickKind pickKind() const override { return PickKind::World; }
  bool hitTest(Vec2) const override { return true; }
  // Larger than the interface's orders, so if order alone decided, this target would win over a
  // button; the kind has to be compared first.
  float pickOrder() const override { return 1e9f; }
  void onPointerDown() override { ++downs; }
  int downs = 0;
};

// It has no hit test of its own and sits beside an Image, so a count shows that a press reaches
// the other components of the picked object.
class PressCounter : public Component {
  VX_COMPONENT(PressCounter)
 public:
  void onPointerDown() override { ++downs; }
  int downs = 0;
};

// Compares by object, so a test need not know which component took the hit; null means nothing was
// hit.
GameObject* picked(UiScene& s, Vec2 px) {
  Component* c = s.e.pointer().pick(px);
  return c ? c->object() : nullptr;
}

// The centre is measured from the parent's bottom left corner, in the parent's units.
GameObject* image(UiScene& s, GameObject* parent, const char* name, Vec2 center, Vec2 size) {
  GameObject* o = s.boxAt(parent, name, center, size);
  o->addComponent<Image>();
  return o;
}

TEST(UiPick, LaterSiblingsAndChildrenAreInFront) {
  UiScene s;
  GameObject* back = image(s, s.root, "Back", {500, 1000}, {400, 400});
  GameObject* front = image(s, s.root, "Front", {700, 1000}, {400, 400});
  GameObject* child = image(s, back, "Child", {0, 0}, {100, 100});  // back's bottom-left corner
  // Back spans x 300 to 700 and Front 500 to 900, so 600 is in both and 350 only in Back. Child is
  // centred on (300, 800), so (310, 810) lies in both Child and Back.
  const Vec2 overlap = s.canvas->canvasToScreen(Vec2{600, 1000});
  const Vec2 backOnly = s.canvas->canvasToScreen(Vec2{350, 1000});
  const Vec2 childAt = s.canvas->canvasToScreen(Vec2{310, 810});

  EXPECT_EQ(picked(s, overlap), front);
  EXPECT_EQ(picked(s, backOnly), back);
  EXPECT_EQ(picked(s, childAt), child);
  EXPECT_EQ(picked(s, s.canvas->canvasToScreen(Vec2{50, 50})), nullptr);
  EXPECT_LT(back->getComponent<Image>()->pickOrder(), child->getComponent<Image>()->pickOrder());
  // A child is in front of its parent but still behind the parent's later sibling.
  EXPECT_LT(child->getComponent<Image>()->pickOrder(), front->getComponent<Image>()->pickOrder());

  // What is not live, switched off or not a raycast target lets the one behind take the pointer.
  front->setActive(false);
  EXPECT_EQ(picked(s, overlap), back);
  front->setActive(true);
  front->getComponent<Image>()->setEnabled(false);
  EXPECT_EQ(picked(s, overlap), back);
  front->getComponent<Image>()->setEnabled(true);
  front->getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(picked(s, overlap), back);
  // Back itself stays active; switching off an ancestor is enough to take it out of picking.
  s.root->setActive(false);
  EXPECT_EQ(picked(s, backOnly), nullptr);
}

TEST(UiPick, TextTakesThePointerOnlyWhenAskedTo) {
  UiScene s;
  GameObject* button = image(s, s.root, "Button", {540, 1170}, {400, 200});
  GameObject* label = s.boxAt(button, "Label", {200, 100}, {400, 200});
  Text* t = label->addComponent<Text>();
  Vec2 mid = s.canvas->canvasToScreen(Vec2{540, 1170});
  // The label covers the whole button and is drawn over it, so the button is picked only because
  // text ignores the pointer by default.
  EXPECT_EQ(picked(s, mid), button);
  t->raycastTarget = true;
  EXPECT_EQ(picked(s, mid), label);
}

TEST(UiPick, HigherCanvasOrderIsInFrontWhateverTheTreeOrder) {
  UiScene s({1080, 2340}, /*sortingOrder=*/5);
  GameObject* over = image(s, s.root, "Over", {540, 1170}, {300, 300});
  GameObject* low = s.addCanvas("Low", 0);
  // Deep in the lower canvas and made later: still behind.
  GameObject* deep =
      image(s, image(s, low, "Panel", {540, 1170}, {1000, 1000}), "Deep", {500, 500}, {300, 300});
  Vec2 mid = s.canvas->canvasToScreen(Vec2{540, 1170});
  EXPECT_EQ(picked(s, mid), over);
  // Dropping from 5 to -1 puts this canvas below the other one, whose order is 0, with nothing
  // rebuilt.
  s.root->getComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(picked(s, mid), deep);

  std::vector<Canvas*> order;
  Canvas::collect(s.e, order);
  // A wrong count has to end the test here, since the next line indexes the list.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], s.canvas);  // -1 is drawn first
}

TEST(UiPick, InterfaceTakesThePointerBeforeTheWorld) {
  UiScene s;
  GameObject* world = s.e.createObject("Apple");
  auto* w = world->addComponent<WorldTarget>();
  GameObject* button = image(s, s.root, "Button", {540, 1170}, {300, 300});
  auto* counter = button->addComponent<PressCounter>();

  Vec2 onButton = s.canvas->canvasToScreen(Vec2{540, 1170});
  Vec2 elsewhere = s.canvas->canvasToScreen(Vec2{100, 100});
  EXPECT_EQ(picked(s, onButton), button);
  EXPECT_EQ(picked(s, elsewhere), world);

  s.tap(onButton);
  s.tap(elsewhere);
  // One press each: the tap on the button did not also reach the world target lying under it.
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(w->downs, 1);
}

TEST(UiPick, GroupsThatDoNotBlockAndMasksLetThePointerThrough) {
  UiScene s;
  GameObject* back = image(s, s.root, "Back", {540, 1170}, {1000, 1000});
  GameObject* panel = image(s, s.root, "Panel", {540, 1170}, {400, 400});
  GameObject* item = image(s, panel, "Item", {200, 200}, {100, 100});
  Vec2 mid = s.canvas->canvasToScreen(Vec2{540, 1170});
  ASSERT_EQ(picked(s, mid), item);

  auto* group = panel->addComponent<CanvasGroup>();
  // The group covers the panel's own image as well as the item, so the pick falls through to Back,
  // which is outside the group.
  group->blocksRaycasts = false;
  EXPECT_EQ(picked(s, mid), back);
  group->setEnabled(false);  // a switched-off group counts for nothing
  EXPECT_EQ(picked(s, mid), item);
  // A group on the canvas's own object covers the whole canvas; so does switching the canvas off.
  auto* whole = s.root->addComponent<CanvasGroup>();
  whole->blocksRaycasts = false;
  EXPECT_EQ(picked(s, mid), nullptr);
  // Blocking is restored first, so the next empty pick can only come from the canvas being off.
  whole->blocksRaycasts = true;
  s.canvas->setEnabled(false);
  EXPECT_EQ(picked(s, mid), nullptr);
  s.canvas->setEnabled(true);

  // An item sticking out of a masked panel takes the pointer only inside the panel.
  item->getComponent<RectTransform>()->anchoredPosition = {400, 200};  // centre on the right edge
  // The item now spans x 690 to 790 and the panel ends at 740. Before the mask, 770 still hits the
  // item; after it, only 730 does, and 770 falls to Back.
  ASSERT_EQ(picked(s, s.canvas->canvasToScreen(Vec2{770, 1170})), item);
  panel->addComponent<RectMask>();
  EXPECT_EQ(picked(s, s.canvas->canvasToScreen(Vec2{730, 1170})), item);
  EXPECT_EQ(picked(s, s.canvas->canvasToScreen(Vec2{770, 1170})), back);
}

TEST(UiPick, DrawOrderIsDepthFirstParentsBeforeChildren) {
  UiScene s;
  GameObject* a = s.boxAt(s.root, "A", {0, 0}, {1, 1});
  GameObject* a1 = s.boxAt(a, "A1", {0, 0}, {1, 1});
  GameObject* a2 = s.boxAt(a, "A2", {0, 0}, {1, 1});
  GameObject* b = s.boxAt(s.root, "B", {0, 0}, {1, 1});
  // An inactive object keeps its index, so B stays at 4 whether A2 is on or off; only the drawing
  // walk skips it.
  a2->setActive(false);
  EXPECT_EQ(uiDrawIndex(*s.root), 0);
  EXPECT_EQ(uiDrawIndex(*a), 1);
  EXPECT_EQ(uiDrawIndex(*a1), 2);
  EXPECT_EQ(uiDrawIndex(*a2), 3);
  EXPECT_EQ(uiDrawIndex(*b), 4);

  std::vector<std::string> drawn;
  s.canvas->forEachInDrawOrder([&](GameObject& o) { drawn.push_back(o.name()); });
  EXPECT_EQ(drawn, (std::vector<std::string>{"Canvas", "A", "A1", "B"}));
}

}  // namespace
}  // namespace vx
