// Hand-built interface scenes for the interface's unit tests: an engine with a screen of a
// chosen size, a canvas, boxes laid out on it, and the pointer driven frame by frame.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vx::uitest {

class ScreenDevice : public Device {
 public:
  Vec2 size{1080, 2340};
  void vibrate() override {}
  std::string systemLanguage() override { return "en"; }
  LocalDateTime now() override { return {}; }
  std::string cacheDir() override { return "."; }
  Vec2 screenSize() override { return size; }
};

struct Box {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};

constexpr Box kStretch{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

class UiScene {
 public:
  static constexpr float kDt = 1 / 60.f;

  explicit UiScene(Vec2 screen = {1080, 2340}, int sortingOrder = 0) {
    device.size = screen;
    e.setDevice(&device);
    root = addCanvas("Canvas", sortingOrder);
    canvas = root->getComponent<Canvas>();
  }

  GameObject* addCanvas(const std::string& name, int sortingOrder) {
    GameObject* o = e.createObject(name);
    o->addComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }

  GameObject* box(GameObject* parent, const std::string& name, const Box& b) {
    GameObject* o = e.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = b.anchorMin;
    rt->anchorMax = b.anchorMax;
    rt->anchoredPosition = b.position;
    rt->sizeDelta = b.size;
    rt->pivot = b.pivot;
    return o;
  }

  // A box of `size` whose centre is at `center` in canvas units.
  GameObject* boxAt(GameObject* parent, const std::string& name, Vec2 center, Vec2 size) {
    return box(parent, name, {{0, 0}, {0, 0}, center, size});
  }

  static Vec2 centerOf(GameObject* o) {
    return o->getComponent<RectTransform>()->screenRect().center();
  }

  void frame() { e.frame(kDt); }
  void press(Vec2 px) {
    e.input().mouseDown(px);
    frame();
  }
  void move(Vec2 px) {
    e.input().mouseMove(px);
    frame();
  }
  void release(Vec2 px) {
    e.input().mouseUp(px);
    frame();
  }
  void tap(Vec2 px) {
    press(px);
    release(px);
  }
  // Held from `from` to `to` in even steps, one a frame, then released at `to`.
  void drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    const float n = static_cast<float>(steps);
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / n));
    release(to);
  }

  ScreenDevice device;
  Engine e;
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace vx::uitest
