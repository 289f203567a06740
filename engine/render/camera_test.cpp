#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

struct FitCase {
  const char* shape;
  Vec2 screen;
};

// The game's designed world area is 74 x 160 units about the camera; it must stay whole on every
// window shape, touching the screen's edges on one axis (no more margin than the shape needs).
TEST(CameraFit, TheDesignedAreaStaysWholeOnEveryShape) {
  const FitCase cases[] = {
      {"9:16", {1080, 1920}},       {"9:19.5", {1080, 2340}},          {"9:21", {1080, 2520}},
      {"3:4", {1536, 2048}},        {"4:3 (landscape)", {2048, 1536}}, {"narrow 1:4", {300, 1200}},
      {"small window", {270, 585}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.shape);
    uitest::ScreenDevice device;
    device.size = c.screen;
    Engine e;
    e.setDevice(&device);
    GameObject* o = e.createObject("Main Camera");
    o->setPosition({3, -2, -10});  // off the origin: the view follows the camera
    auto* cam = o->addComponent<Camera>();
    cam->orthographicSize = 80;
    cam->minWidth = 74;
    Vec2 tl = cam->worldToScreen({3 - 37, -2 + 80, 0});
    Vec2 br = cam->worldToScreen({3 + 37, -2 - 80, 0});
    const float eps = 0.01f;
    EXPECT_GE(tl.x, -eps);
    EXPECT_GE(tl.y, -eps);
    EXPECT_LE(br.x, c.screen.x + eps);
    EXPECT_LE(br.y, c.screen.y + eps);
    bool widthTouches = std::fabs(tl.x) < 0.5f && std::fabs(br.x - c.screen.x) < 0.5f;
    bool heightTouches = std::fabs(tl.y) < 0.5f && std::fabs(br.y - c.screen.y) < 0.5f;
    EXPECT_TRUE(widthTouches || heightTouches) << tl.x << "," << tl.y << " " << br.x << "," << br.y;
    // The area is centred, and the pointer maps back to the same world point.
    EXPECT_NEAR((tl.x + br.x) / 2, c.screen.x / 2, 0.5f);
    EXPECT_NEAR((tl.y + br.y) / 2, c.screen.y / 2, 0.5f);
    Vec3 back = cam->screenToWorld(cam->worldToScreen({10, 20, 0}));
    EXPECT_NEAR(back.x, 10, 1e-3f);
    EXPECT_NEAR(back.y, 20, 1e-3f);
  }
}

TEST(CameraFit, WithoutAWidthTheHeightAloneDecides) {
  EXPECT_FLOAT_EQ(Camera::unitsPerPixelFor({1080, 1920}, 80, 0), 160.0f / 1920);
  EXPECT_FLOAT_EQ(Camera::unitsPerPixelFor({300, 1920}, 80, 0), 160.0f / 1920);
  // A screen with no size yet does not divide by zero.
  EXPECT_FLOAT_EQ(Camera::unitsPerPixelFor({0, 0}, 80, 74), 1.0f);
}

}  // namespace
}  // namespace vx
