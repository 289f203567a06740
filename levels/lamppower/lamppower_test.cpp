// The lamp's cord on a hand-built scene: draggable bodies (kinematic, moved by the pointer)
// brought into the gap of the cord and onto the lamp.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "levels/common/level_test_scene.h"
#include "levels/lamppower/MovementPotate.h"
#include "levels/lamppower/NoFaik.h"
#include "levels/shared/MovementObject.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kGap{12, -10, 0}, kLamp{0, 22, 0}, kTable{0, -40, 0};

struct Desk {
  Desk() {
    vx::GameObject* lampObj = s.e.createObject("Lamp");
    lampObj->setPosition(kLamp);
    lamp = lampObj->addComponent<vx::SpriteRenderer>();
    lamp->picture = {"lamp_off"};
    s.add<vx::BoxCollider2D>(lampObj, [](vx::BoxCollider2D& b) {
      b.size = {30, 30};
      b.isTrigger = true;
    });
    s.add<NoFaik>(lampObj, [&](NoFaik& n) { n._prefabFalse = s.failure.get(); });
    vx::GameObject* gap = s.e.createObject("Gap");
    gap->setPosition(kGap);
    s.add<vx::BoxCollider2D>(gap, [](vx::BoxCollider2D& b) {
      b.size = {6, 6};
      b.isTrigger = true;
    });
    s.add<MovementPotate>(gap, [&](MovementPotate& m) {
      m._lamp.setBase(lamp);
      m._on = {"lamp_on"};
      m._off = {"lamp_off"};
      m._prefabTrue = s.success.get();
    });
  }
  // A draggable thing on the table, `dx` units from the middle.
  vx::GameObject* thing(const std::string& tag, float dx) {
    vx::GameObject* o = draggable(s, tag, {kTable.x + dx, kTable.y, 0}, {6, 4});
    o->setTag(tag);
    return o;
  }
  void drag(vx::GameObject* o, vx::Vec3 to) { dragTo(s, o, to); }
  LevelScene s;
  vx::SpriteRenderer* lamp = nullptr;
};

TEST(LampPower, TheWireInTheGapLightsTheLampOnceAndTakingItOutPutsItOut) {
  Desk d;
  vx::GameObject* wire = d.thing("-", 20);
  d.drag(wire, kGap);
  ASSERT_EQ(d.s.count("Success"), 1);
  EXPECT_NEAR(d.s.spawns[0].position.x, kGap.x, 0.01f);  // at the pointer
  EXPECT_EQ(d.lamp->picture.name, "lamp_on");
  d.drag(wire, kTable);
  EXPECT_EQ(d.lamp->picture.name, "lamp_off");
  // Back in: no second success, and the lamp stays out.
  d.drag(wire, kGap);
  EXPECT_EQ(d.s.count("Success"), 1);
  EXPECT_EQ(d.lamp->picture.name, "lamp_off");
  EXPECT_EQ(d.s.count("Failure"), 0);
}

struct Carry {
  const char* tag;
  vx::Vec3 to;
  int failures;
};
std::ostream& operator<<(std::ostream& os, const Carry& c) {
  return os << c.tag << " to " << c.to.x << "," << c.to.y;
}
class LampPowerCarry : public ::testing::TestWithParam<Carry> {};

// The battery and the keys fail on the lamp every time they arrive; nothing but the wire
// closes the gap, and the wire on the lamp is no failure.
TEST_P(LampPowerCarry, WhatArrivesWhere) {
  const Carry& c = GetParam();
  Desk d;
  vx::GameObject* o = d.thing(c.tag, -20);
  d.drag(o, c.to);
  d.drag(o, kTable);
  d.drag(o, c.to);
  EXPECT_EQ(d.s.count("Failure"), c.failures);
  EXPECT_EQ(d.s.count("Success"), 0);
  EXPECT_EQ(d.lamp->picture.name, "lamp_off");
}

INSTANTIATE_TEST_SUITE_P(Lamp, LampPowerCarry,
                         ::testing::Values(Carry{"Battery", kLamp, 2}, Carry{"Keych", kLamp, 2},
                                           Carry{"-", kLamp, 0}, Carry{"Battery", kGap, 0},
                                           Carry{"Keych", kGap, 0}, Carry{"Untagged", kLamp, 0}));

}  // namespace
}  // namespace levels::test
