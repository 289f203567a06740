// Physics on small hand-built scenes: trigger pairs for every kind of body, solid collisions,
// velocities and impulses, scaled time, changes made inside handlers, degenerate scales, world
// picking and the touch dispatcher's 3D ray.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;

// Every physics event of a test, as "self event other".
Lines& notes() {
  static Lines n;
  return n;
}

int count(const std::string& line) {
  int n = 0;
  for (const auto& l : notes()) n += l == line;
  return n;
}

class PhysicsProbe : public Component {
  VX_COMPONENT(PhysicsProbe)
 public:
  std::function<void(PhysicsProbe&, const std::string& event, Collider2D& other)> react;
  std::function<void(PhysicsProbe&)> onStep, onFrame;
  Collision2D collision;
  std::string lastOtherTag;

  void fixedUpdate() override {
    if (onStep) onStep(*this);
  }
  void update() override {
    if (onFrame) onFrame(*this);
  }
  void onTriggerEnter2D(Collider2D& o) override { note("enter", o); }
  void onTriggerStay2D(Collider2D& o) override { note("stay", o); }
  void onTriggerExit2D(Collider2D& o) override { note("exit", o); }
  void onCollisionEnter2D(const Collision2D& c) override {
    collision = c;
    note("collision", *c.collider);
  }

 private:
  void note(const std::string& event, Collider2D& o) {
    lastOtherTag = o.gameObject().tag();
    notes().push_back(gameObject().name() + " " + event + " " + o.gameObject().name());
    if (react) react(*this, event, o);
  }
};

enum class Kind { None, Static, Kinematic, Dynamic };
enum class Shape { Box, Circle, Polygon };

const char* kindName(Kind k) {
  switch (k) {
    case Kind::None:
      return "no body";
    case Kind::Static:
      return "static";
    case Kind::Kinematic:
      return "kinematic";
    case Kind::Dynamic:
      return "dynamic";
  }
  return "";
}

template <class T>
T* add(GameObject* o, const std::function<void(T&)>& setup = {}) {
  auto c = std::make_shared<T>();
  if (setup) setup(*c);
  return static_cast<T*>(o->addComponent(c));
}

Rigidbody2D* addBody(GameObject* o, Kind kind, float gravityScale = 0) {
  if (kind == Kind::None) return nullptr;
  return add<Rigidbody2D>(o, [&](Rigidbody2D& rb) {
    rb.bodyType = kind == Kind::Static      ? "Static"
                  : kind == Kind::Kinematic ? "Kinematic"
                                            : "Dynamic";
    rb.gravityScale = gravityScale;
  });
}

// A 10 x 10 shape around the object: a box, a circle of radius 5 or a diamond.
Collider2D* addShape(GameObject* o, Shape shape, bool trigger) {
  switch (shape) {
    case Shape::Box:
      return add<BoxCollider2D>(o, [&](BoxCollider2D& c) { c.isTrigger = trigger; });
    case Shape::Circle:
      return add<CircleCollider2D>(o, [&](CircleCollider2D& c) { c.isTrigger = trigger; });
    case Shape::Polygon:
      return add<PolygonCollider2D>(o, [&](PolygonCollider2D& c) {
        c.isTrigger = trigger;
        c.points = {0, -5, 5, 0, 0, 5, -5, 0};
      });
  }
  return nullptr;
}

class Physics : public ::testing::Test {
 protected:
  void SetUp() override {
    notes().clear();
    Log::clear();
  }

  GameObject* object(const std::string& name, Vec3 pos, const std::string& tag = {}) {
    GameObject* o = e.createObject(name);
    o->setPosition(pos);
    o->setTag(tag);
    add<PhysicsProbe>(o);
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) e.frame(0.02f);  // one physics step a frame
  }

  Engine e;
};

// A trigger area and a collider moved into it and out again by its transform, for every pair
// of body kinds, including those Box2D makes no contact for: one enter, a stay every later step
// while they overlap, one exit, on both sides; the trigger never pushes.
TEST_F(Physics, TriggerPairOfEveryBodyKindEntersStaysAndExits) {
  struct Case {
    Kind area, mover;
    bool moverIsTrigger;
    Shape moverShape;
  } cases[] = {
      {Kind::Static, Kind::Static, false, Shape::Box},
      {Kind::Static, Kind::Kinematic, false, Shape::Circle},
      {Kind::Kinematic, Kind::Kinematic, false, Shape::Polygon},
      {Kind::None, Kind::None, false, Shape::Box},
      {Kind::None, Kind::Kinematic, false, Shape::Circle},
      {Kind::Kinematic, Kind::None, false, Shape::Box},
      {Kind::Dynamic, Kind::Static, false, Shape::Box},
      {Kind::Static, Kind::Dynamic, false, Shape::Circle},
      {Kind::Dynamic, Kind::Dynamic, false, Shape::Polygon},
      {Kind::None, Kind::None, true, Shape::Circle},
      {Kind::Kinematic, Kind::Dynamic, true, Shape::Box},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kindName(c.area)) + " area, " + kindName(c.mover) + " mover" +
                 (c.moverIsTrigger ? " (trigger)" : ""));
    notes().clear();
    Engine engine;
    GameObject* area = engine.createObject("Area");
    area->setTag("Lock");
    add<PhysicsProbe>(area);
    addBody(area, c.area);
    addShape(area, Shape::Box, true);
    GameObject* mover = engine.createObject("Mover");
    mover->setPosition({40, 0, 0});
    auto* probe = add<PhysicsProbe>(mover);
    mover->setTag("Key");
    addBody(mover, c.mover);
    addShape(mover, c.moverShape, c.moverIsTrigger);
    auto run = [&](int n) {
      for (int i = 0; i < n; ++i) engine.frame(0.02f);
    };

    run(2);
    EXPECT_EQ(notes(), Lines{});
    mover->setPosition({4, 1, 0});
    run(1);
    EXPECT_EQ(notes(), (Lines{"Area enter Mover", "Mover enter Area"}));
    run(3);
    EXPECT_EQ(count("Area stay Mover"), 3);
    EXPECT_EQ(count("Mover stay Area"), 3);
    EXPECT_NEAR(mover->position().x, 4, 1e-4);
    EXPECT_NEAR(mover->position().y, 1, 1e-4);
    EXPECT_EQ(probe->lastOtherTag, "Lock");
    mover->setPosition({-40, 0, 0});
    run(3);
    EXPECT_EQ(count("Area exit Mover"), 1);
    EXPECT_EQ(count("Mover exit Area"), 1);
    EXPECT_EQ(count("Area enter Mover"), 1);
    EXPECT_EQ(notes().size(), 10u);
  }
}

// The overlap is the drawn shape, not its bounding box nor Box2D's polygon skin.
TEST_F(Physics, TriggerOverlapFollowsTheExactShape) {
  struct Case {
    Shape shape;
    Vec2 at;
    bool overlaps;
  } cases[] = {
      {Shape::Box, {9.85f, 0}, true},         // 0.15 into the area
      {Shape::Box, {10.15f, 0}, false},       // 0.15 short of it
      {Shape::Circle, {8, 8}, true},          // corner 4.2 from the centre, radius 5
      {Shape::Circle, {9, 9}, false},         // corner 5.7 away: only the boxes around them meet
      {Shape::Polygon, {9.5f, 0}, true},      // the diamond's tip
      {Shape::Polygon, {9.6f, 9.6f}, false},  // diamond edge past the corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "shape " << static_cast<int>(c.shape) << " at " << c.at.x << ", " << c.at.y);
    notes().clear();
    Engine engine;
    GameObject* area = engine.createObject("Area");
    add<PhysicsProbe>(area);
    addShape(area, Shape::Box, true);
    GameObject* other = engine.createObject("Other");
    other->setPosition({c.at.x, c.at.y, 0});
    addShape(other, c.shape, false);
    engine.frame(0.02f);
    EXPECT_EQ(count("Area enter Other"), c.overlaps ? 1 : 0);
  }
}

TEST_F(Physics, SolidBodiesCollideOnceAndTellEachOtherWhoTheyHit) {
  GameObject* a = object("A", {-20, 0, 0}, "Ball");
  Rigidbody2D* ra = addBody(a, Kind::Dynamic);
  Collider2D* ca = addShape(a, Shape::Circle, false);
  GameObject* b = object("B", {20, 0, 0}, "Rock");
  Rigidbody2D* rb = addBody(b, Kind::Dynamic);
  Collider2D* cb = addShape(b, Shape::Box, false);
  ra->setVelocity({30, 0});
  rb->setVelocity({-30, 0});
  steps(60);
  EXPECT_EQ(notes(), (Lines{"A collision B", "B collision A"}));
  auto* pa = a->getComponent<PhysicsProbe>();
  auto* pb = b->getComponent<PhysicsProbe>();
  EXPECT_EQ(pa->collision.gameObject->tag(), "Rock");
  EXPECT_EQ(pa->collision.collider, cb);
  EXPECT_EQ(pa->collision.rigidbody, rb);
  EXPECT_NEAR(pa->collision.relativeVelocity.x, 60, 0.5);
  EXPECT_NEAR(pa->collision.point.x, 0, 0.5);
  EXPECT_EQ(pb->collision.gameObject->tag(), "Ball");
  EXPECT_EQ(pb->collision.collider, ca);
  EXPECT_NEAR(pb->collision.relativeVelocity.x, -60, 0.5);
  // They stopped each other instead of passing through.
  EXPECT_LT(a->position().x, b->position().x - 9.5f);
}

// A ball falls on a ground without a body: one collision for 3 s of lying there, and it lies
// on top. Then it sleeps; moving the ground away, or lifting the ball, wakes it.
TEST_F(Physics, BodiesFallRestAndWakeWhenMoved) {
  GameObject* ground = object("Ground", {0, 0, 0}, "Ground");
  add<BoxCollider2D>(ground, [](BoxCollider2D& c) { c.size = {100, 10}; });
  GameObject* ball = object("Ball", {0, 12, 0});
  Rigidbody2D* body = addBody(ball, Kind::Dynamic, 1);
  addShape(ball, Shape::Circle, false);
  steps(150);
  EXPECT_EQ(notes(), (Lines{"Ground collision Ball", "Ball collision Ground"}));
  EXPECT_EQ(ball->getComponent<PhysicsProbe>()->collision.rigidbody, nullptr);
  EXPECT_NEAR(ball->position().y, 10, 0.2);
  ASSERT_FALSE(body->isAwake());

  ball->setPosition({0, 30, 0});  // a teleported sleeper falls again
  steps(1);
  EXPECT_TRUE(body->isAwake());
  steps(150);
  EXPECT_NEAR(ball->position().y, 10, 0.2);
  ASSERT_FALSE(body->isAwake());

  ground->setPosition({500, 0, 0});  // what it lay on is gone: a second of free fall
  steps(50);
  EXPECT_NEAR(ball->position().y, 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 0.1);
}

TEST_F(Physics, VelocityForceAndImpulse) {
  GameObject* o = object("O", {0, 0, 0});
  Rigidbody2D* rb = add<Rigidbody2D>(o, [](Rigidbody2D& b) {
    b.mass = 2;
    b.gravityScale = 0;
  });
  add<BoxCollider2D>(o, [](BoxCollider2D& c) { c.size = {40, 40}; });  // mass is the field
  rb->addImpulse({6, -4});
  EXPECT_NEAR(rb->velocity().x, 3, 1e-5);
  EXPECT_NEAR(rb->velocity().y, -2, 1e-5);
  steps(50);
  EXPECT_NEAR(o->position().x, 3, 1e-3);
  EXPECT_NEAR(o->position().y, -2, 1e-3);

  // Set before each step, in fixedUpdate: that step moves by it.
  rb->setVelocity({0, 0});
  o->setPosition({0, 0, 0});
  auto* probe = o->getComponent<PhysicsProbe>();
  probe->onStep = [rb](PhysicsProbe&) { rb->setVelocity({5, 0}); };
  steps(1);
  EXPECT_NEAR(o->position().x, 0.1f, 1e-4);

  // An impulse every step adds up: 10 steps of 1 / 2.
  probe->onStep = [rb](PhysicsProbe&) { rb->addImpulse({1, 0}); };
  rb->setVelocity({0, 0});
  steps(10);
  EXPECT_NEAR(rb->velocity().x, 5, 1e-4);

  // A force of 8 on a mass of 4 for one second.
  rb->mass = 4;
  rb->setVelocity({0, 0});
  probe->onStep = [rb](PhysicsProbe&) { rb->addForce({8, 0}); };
  steps(50);
  EXPECT_NEAR(rb->velocity().x, 2, 1e-3);
  probe->onStep = nullptr;

  rb->angularDrag = 0;
  rb->setAngularVelocity(90);
  steps(50);
  EXPECT_NEAR(o->rotation(), 90, 0.01);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-4);
}

TEST_F(Physics, GravityScaleDragAndKinds) {
  struct Case {
    const char* type;
    float gravityScale, drag;
    Vec2 gravity;
    bool falls;
  } cases[] = {
      {"Dynamic", 1, 0, {0, -9.81f}, true}, {"Dynamic", 0.5f, 0, {0, -9.81f}, true},
      {"Dynamic", 1, 0, {0, -20}, true},    {"Dynamic", 0, 0, {0, -9.81f}, false},
      {"Dynamic", 1, 1, {0, -9.81f}, true}, {"Kinematic", 1, 0, {0, -9.81f}, false},
      {"Static", 1, 0, {0, -9.81f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " gravity scale " << c.gravityScale << " drag "
                                      << c.drag << " gravity " << c.gravity.y);
    Engine engine;
    engine.physics().setGravity(c.gravity);
    GameObject* o = engine.createObject("O");
    add<Rigidbody2D>(o, [&](Rigidbody2D& b) {
      b.bodyType = c.type;
      b.gravityScale = c.gravityScale;
      b.linearDrag = c.drag;
    });
    add<BoxCollider2D>(o);
    // Each step: the velocity gains gravity, then drag takes its share, then the body moves.
    float vy = 0, y = 0;
    for (int i = 0; i < 50; ++i) {
      engine.frame(0.02f);
      if (!c.falls) continue;
      vy = (vy + c.gravity.y * c.gravityScale * 0.02f) / (1 + 0.02f * c.drag);
      y += vy * 0.02f;
    }
    EXPECT_NEAR(o->getComponent<Rigidbody2D>()->velocity().y, vy, 1e-3);
    EXPECT_NEAR(o->position().y, y, 1e-3);
  }
}

TEST_F(Physics, TimeScaleZeroRunsNoSteps) {
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* ball = object("Ball", {30, 0, 0});
  Rigidbody2D* rb = addBody(ball, Kind::Dynamic, 1);
  addShape(ball, Shape::Circle, false);
  rb->setVelocity({-200, 0});
  e.time().timeScale = 0;
  for (int i = 0; i < 20; ++i) e.frame(0.02f);
  EXPECT_EQ(ball->position().x, 30);
  EXPECT_EQ(ball->position().y, 0);
  EXPECT_EQ(notes(), Lines{});
  e.time().timeScale = 1;
  steps(10);
  EXPECT_EQ(count("Area enter Ball"), 1);
}

// Within one step: collisions, then trigger-enter, trigger-stay, trigger-exit.
TEST_F(Physics, EventsOfOneStepComeInOrder) {
  GameObject* area = object("T", {0, 0, 0});
  add<BoxCollider2D>(area, [](BoxCollider2D& c) {
    c.isTrigger = true;
    c.size = {30, 30};
  });
  GameObject* in = object("In", {40, 0, 0});
  addShape(in, Shape::Box, false);
  GameObject* stays = object("Stays", {0, 0, 0});
  addShape(stays, Shape::Box, false);
  GameObject* out = object("Out", {5, 0, 0});
  addShape(out, Shape::Box, false);
  steps(1);
  notes().clear();
  in->setPosition({-5, 0, 0});
  out->setPosition({60, 0, 0});
  GameObject* d = object("D", {0, 100, 0});
  addBody(d, Kind::Dynamic);
  addShape(d, Shape::Box, false);
  GameObject* w = object("W", {8, 100, 0});
  addShape(w, Shape::Box, false);
  steps(1);
  EXPECT_EQ(notes(), (Lines{"D collision W", "W collision D", "T enter In", "In enter T",
                            "T stay Stays", "Stays stay T", "T exit Out", "Out exit T"}));
}

// A collision handler switches off an object that is entering a trigger area in the same step:
// the enter is dropped, nothing dangles.
TEST_F(Physics, CollisionHandlerSwitchingOffAnEnteringObjectIsSafe) {
  GameObject* area = object("T", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* in = object("In", {40, 0, 0});
  addShape(in, Shape::Box, false);
  GameObject* d = object("D", {0, 100, 0});
  addBody(d, Kind::Dynamic);
  addShape(d, Shape::Box, false);
  d->getComponent<PhysicsProbe>()->react = [in](PhysicsProbe&, const std::string&, Collider2D&) {
    in->setActive(false);
  };
  steps(1);
  in->setPosition({0, 0, 0});
  GameObject* w = object("W", {8, 100, 0});
  addShape(w, Shape::Box, false);
  steps(2);
  EXPECT_EQ(notes(), (Lines{"D collision W", "W collision D"}));
}

TEST_F(Physics, SwitchedOffComponentsGetNoEvents) {
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  auto* off = add<PhysicsProbe>(area);
  off->setEnabled(false);
  GameObject* ball = object("Ball", {0, 20, 0});
  addBody(ball, Kind::Dynamic, 1);
  addShape(ball, Shape::Circle, false);
  GameObject* ground = object("Ground", {0, -40, 0});
  add<BoxCollider2D>(ground, [](BoxCollider2D& c) { c.size = {100, 10}; });
  auto* groundOff = add<PhysicsProbe>(ground);
  groundOff->setEnabled(false);
  int seen = 0;
  auto counter = [&](PhysicsProbe&, const std::string&, Collider2D&) { ++seen; };
  off->react = counter;
  groundOff->react = counter;
  steps(200);
  EXPECT_EQ(count("Area enter Ball"), 1);
  EXPECT_EQ(count("Area exit Ball"), 1);
  EXPECT_EQ(count("Ground collision Ball"), 1);
  EXPECT_EQ(seen, 0);
}

// A handler switches its own object off during trigger-enter. The pair ends at once: the side
// that left hears nothing more, the other side gets an exit if (and only if) it got the enter.
TEST_F(Physics, HandlerSwitchingItsObjectOffEndsThePair) {
  for (bool firstSwitchesOff : {true, false}) {
    SCOPED_TRACE(firstSwitchesOff ? "the first collider switches off" : "the second one does");
    notes().clear();
    Engine engine;
    GameObject* first = engine.createObject("First");
    auto* p1 = add<PhysicsProbe>(first);
    addShape(first, Shape::Box, true);
    GameObject* second = engine.createObject("Second");
    second->setPosition({40, 0, 0});
    auto* p2 = add<PhysicsProbe>(second);
    addShape(second, Shape::Circle, false);
    PhysicsProbe* leaver = firstSwitchesOff ? p1 : p2;
    leaver->react = [](PhysicsProbe& p, const std::string& ev, Collider2D&) {
      if (ev == "enter") p.gameObject().setActive(false);
    };
    engine.frame(0.02f);
    second->setPosition({0, 0, 0});
    for (int i = 0; i < 5; ++i) engine.frame(0.02f);
    Lines once{"First enter Second"};
    Lines thenExit{"First enter Second", "Second enter First", "First exit Second"};
    EXPECT_EQ(notes(), firstSwitchesOff ? once : thenExit);

    // Back on while still overlapping: a fresh enter for both, the one that stayed first.
    notes().clear();
    leaver->react = nullptr;
    leaver->gameObject().setActive(true);
    engine.frame(0.02f);
    Lines secondFirst{"Second enter First", "First enter Second"};
    Lines firstFirst{"First enter Second", "Second enter First"};
    EXPECT_EQ(notes(), firstSwitchesOff ? secondFirst : firstFirst);
  }
}

// A handler removes the other object during trigger-enter: the removed side gets nothing, the
// handler's side an exit naming it; nothing dangles after the removal takes effect.
TEST_F(Physics, HandlerRemovingTheOtherObjectIsSafe) {
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* key = object("Key", {40, 0, 0}, "MK1");
  addBody(key, Kind::Kinematic);
  addShape(key, Shape::Box, false);
  auto* probe = area->getComponent<PhysicsProbe>();
  probe->react = [this](PhysicsProbe&, const std::string& ev, Collider2D& other) {
    if (ev == "enter") e.destroy(other.object());
  };
  steps(1);
  key->setPosition({0, 0, 0});
  steps(5);
  EXPECT_EQ(notes(), (Lines{"Area enter Key", "Area exit Key"}));
  EXPECT_EQ(probe->lastOtherTag, "MK1");
  EXPECT_EQ(e.find("Key"), nullptr);
}

// An object removed outside the physics step (in a frame hook) is destroyed at the end of that
// frame; the exit the other side gets at the next step can still read its tag.
TEST_F(Physics, ExitNamesAColliderDestroyedSinceItLeft) {
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* key = object("Key", {0, 0, 0}, "MK2");
  addShape(key, Shape::Circle, false);
  steps(3);
  auto* keyProbe = key->getComponent<PhysicsProbe>();
  keyProbe->onFrame = [this](PhysicsProbe& p) { e.destroy(&p.gameObject()); };
  steps(1);  // the key goes at the end of this frame
  ASSERT_EQ(e.find("Key"), nullptr);
  notes().clear();
  steps(2);
  EXPECT_EQ(notes(), Lines{"Area exit Key"});
  EXPECT_EQ(area->getComponent<PhysicsProbe>()->lastOtherTag, "MK2");
}

// A handler spawns a copy of the other object inside the area: the copy enters at the next step.
TEST_F(Physics, HandlerSpawningObjectsIsSafe) {
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* coin = object("Coin", {40, 0, 0});
  addBody(coin, Kind::Dynamic);
  addShape(coin, Shape::Circle, false);
  int spawned = 0;
  area->getComponent<PhysicsProbe>()->react = [&](PhysicsProbe&, const std::string& ev,
                                                  Collider2D& other) {
    if (ev == "enter" && other.gameObject().name() == "Coin" && spawned++ == 0)
      e.instantiate(other.gameObject(), {2, 2, 0}, 0)->setName("Copy");
  };
  steps(1);
  coin->setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(notes(), (Lines{"Area enter Coin", "Coin enter Area"}));
  steps(1);
  EXPECT_EQ(count("Area enter Copy"), 1);
  EXPECT_EQ(count("Copy enter Area"), 1);
  EXPECT_EQ(spawned, 1);
}

// Switched off and on again between two steps while overlapping: the other side hears the old
// pair end before the new one begins, so it ends up knowing the collider is inside.
TEST_F(Physics, ColliderOffAndOnBetweenStepsExitsBeforeItEnters) {
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* key = object("Key", {1, 0, 0});
  Collider2D* c = addShape(key, Shape::Box, false);
  steps(2);
  notes().clear();
  c->setEnabled(false);
  c->setEnabled(true);
  steps(2);
  EXPECT_EQ(notes(), (Lines{"Area exit Key", "Area enter Key", "Key enter Area", "Area stay Key",
                            "Key stay Area"}));
}

// A scale of 0 on x or y leaves a collider without a shape (no crash, no contact, no press);
// the depth scale does not matter in 2D; a restored scale brings the shape back.
TEST_F(Physics, ZeroScaleLeavesNoShapeUntilItComesBack) {
  struct Case {
    Shape shape;
    Vec3 scale;
    bool onParent;
    bool touches;
  } cases[] = {
      {Shape::Box, {0, 1, 1}, false, false},        {Shape::Circle, {1, 0, 1}, false, false},
      {Shape::Polygon, {0, 0, 1}, false, false},    {Shape::Box, {1, 0, 1}, true, false},
      {Shape::Circle, {1e-9f, 1, 1}, false, false}, {Shape::Box, {1, 1, 0}, false, true},
      {Shape::Polygon, {-1, 1, 1}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "shape " << static_cast<int>(c.shape) << " scale " << c.scale.x << ", "
                 << c.scale.y << ", " << c.scale.z << (c.onParent ? " on the parent" : ""));
    notes().clear();
    Engine engine;
    GameObject* cam = engine.createObject("Camera");
    cam->setPosition({0, 0, -10});
    Camera* camera = add<Camera>(cam);
    GameObject* area = engine.createObject("Area");
    add<PhysicsProbe>(area);
    add<BoxCollider2D>(area, [](BoxCollider2D& b) {
      b.isTrigger = true;
      b.size = {30, 30};
    });
    GameObject* holder = engine.createObject("Holder");
    GameObject* piece = engine.createObject("Piece", holder);
    (c.onParent ? holder : piece)->setLocalScale(c.scale);
    Rigidbody2D* rb = add<Rigidbody2D>(piece, [](Rigidbody2D& b) {
      b.gravityScale = 0;
      b.mass = 2;
    });
    Collider2D* col = addShape(piece, c.shape, false);
    rb->addImpulse({0, 2});
    for (int i = 0; i < 5; ++i) engine.frame(0.02f);
    EXPECT_EQ(count("Area enter Piece"), c.touches ? 1 : 0);
    EXPECT_TRUE(std::isfinite(piece->position().y));
    EXPECT_NEAR(rb->velocity().y, 1, 1e-4);
    EXPECT_EQ(col->hitTest(camera->worldToScreen(piece->position())), c.touches);

    (c.onParent ? holder : piece)->setLocalScale({1, 1, 1});
    engine.frame(0.02f);
    EXPECT_EQ(count("Area enter Piece"), 1);
    EXPECT_TRUE(col->hitTest(camera->worldToScreen(piece->position())));
  }
}

TEST_F(Physics, ScaleAndRuntimeFieldChangesRebuildTheShape) {
  GameObject* area = object("Area", {0, 0, 0});
  auto* box = add<BoxCollider2D>(area, [](BoxCollider2D& b) { b.isTrigger = true; });
  GameObject* key = object("Key", {20, 0, 0});
  addShape(key, Shape::Circle, false);
  steps(2);
  EXPECT_EQ(notes(), Lines{});
  area->setLocalScale({2.2f, 1, 1});  // reaches x = 11: the circle starts at 15
  steps(1);
  EXPECT_EQ(notes(), Lines{});
  area->setLocalScale({3.2f, 1, 1});  // reaches x = 16
  steps(1);
  EXPECT_EQ(count("Area enter Key"), 1);
  box->offset = {-3, 0};  // local, so scaled too: now it ends at x = 6.4
  steps(1);
  EXPECT_EQ(count("Area exit Key"), 1);
}

// A box lying on the ground while a pinch rescales it every step: its fixture is rebuilt each
// time, but it touched the ground once.
TEST_F(Physics, RescalingATouchingBodyIsNoNewCollision) {
  GameObject* ground = object("Ground", {0, 0, 0});
  add<BoxCollider2D>(ground, [](BoxCollider2D& c) { c.size = {100, 10}; });
  GameObject* box = object("Box", {0, 10, 0});
  add<Rigidbody2D>(box);
  add<BoxCollider2D>(box);
  steps(50);
  ASSERT_EQ(count("Box collision Ground"), 1);
  for (int i = 0; i < 30; ++i) {
    box->setLocalScale({1 + 0.01f * static_cast<float>(i), 1, 1});
    steps(1);
  }
  EXPECT_EQ(count("Box collision Ground"), 1);
  EXPECT_NEAR(box->position().y, 10, 0.2);
}

TEST_F(Physics, CollidersMoveWithTheNearestBodyAbove) {
  GameObject* ground = object("Ground", {0, -50, 0});
  add<BoxCollider2D>(ground, [](BoxCollider2D& c) { c.size = {200, 10}; });
  GameObject* cart = object("Cart", {0, 0, 0});
  Rigidbody2D* rb = add<Rigidbody2D>(cart, [](Rigidbody2D& b) { b.fixedRotation = true; });
  GameObject* wheel = e.createObject("Wheel", cart);
  wheel->setLocalPosition({0, -10, 0});
  Collider2D* c = addShape(wheel, Shape::Circle, false);
  EXPECT_EQ(c->attachedRigidbody(), rb);
  steps(200);
  // The wheel rests on the ground (top at -45) and carries the cart 10 above it.
  EXPECT_NEAR(wheel->position().y, -40, 0.2);
  EXPECT_NEAR(cart->position().y, -30, 0.2);
  EXPECT_EQ(wheel->localPosition().y, -10);

  // Without its body the wheel is static where it stands; the body back, it falls with it.
  float restingY = cart->position().y;
  rb->setEnabled(false);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  ground->setPosition({0, -500, 0});
  steps(20);
  EXPECT_EQ(cart->position().y, restingY);
  rb->setEnabled(true);
  EXPECT_EQ(c->attachedRigidbody(), rb);
  steps(20);
  EXPECT_LT(cart->position().y, restingY - 0.5f);
}

// A dynamic body on a turned and scaled parent writes its world place back as a local one.
TEST_F(Physics, DynamicBodyWritesBackThroughItsParents) {
  GameObject* road = e.createObject("Road");
  road->setPosition({10, 0, 0});
  road->setLocalRotation(90);
  road->setLocalScale({10, 10, 1});
  GameObject* car = e.createObject("Car", road);
  car->setLocalPosition({1, 0, 0});  // world (10, 10)
  add<Rigidbody2D>(car, [](Rigidbody2D& b) { b.fixedRotation = true; });
  add<BoxCollider2D>(car, [](BoxCollider2D& c) { c.size = {0.5f, 0.5f}; });
  steps(50);
  EXPECT_NEAR(car->position().x, 10, 1e-3);
  EXPECT_NEAR(car->position().y, 10 - 9.81f / 2, 0.1);
  EXPECT_NEAR(car->localPosition().y, 0, 1e-4);
  EXPECT_NEAR(car->localRotation(), 0, 1e-4);
}

// A falling body carrying another falling body: the parent's place is written first, so the
// child's local position is worked out from where the parent is now.
TEST_F(Physics, NestedBodiesBothFallAtTheirOwnPace) {
  GameObject* crate = e.createObject("Crate");
  add<Rigidbody2D>(crate);
  add<BoxCollider2D>(crate);
  GameObject* ball = e.createObject("Ball", crate);
  ball->setLocalPosition({20, 0, 0});
  add<Rigidbody2D>(ball);
  add<CircleCollider2D>(ball);
  steps(50);
  float fallen = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  EXPECT_NEAR(crate->position().y, -fallen, 0.01);
  EXPECT_NEAR(ball->position().y, -fallen, 0.01);
  EXPECT_NEAR(ball->localPosition().y, 0, 0.01);
}

TEST_F(Physics, PolygonWithTooFewOrTooManyPointsIsRefused) {
  for (size_t n : {2u, 9u}) {
    SCOPED_TRACE(::testing::Message() << n << " points");
    Log::clear();
    notes().clear();
    Engine engine;
    GameObject* area = engine.createObject("Area");
    add<PhysicsProbe>(area);
    add<BoxCollider2D>(area, [](BoxCollider2D& b) { b.isTrigger = true; });
    GameObject* o = engine.createObject("Poly");
    auto* poly = add<PolygonCollider2D>(o, [n](PolygonCollider2D& p) {
      for (size_t i = 0; i < n; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        p.points.push_back(4 * std::cos(a));
        p.points.push_back(4 * std::sin(a));
      }
    });
    engine.frame(0.02f);
    EXPECT_TRUE(Log::contains(LogLevel::Error, "PolygonCollider2D on Poly"));
    EXPECT_EQ(notes(), Lines{});
    EXPECT_FALSE(poly->overlapPoint({0, 0}));
    ContentIssues issues;
    ComponentCheck check(issues, "level.json", "Poly");
    poly->check(check);
    ASSERT_EQ(issues.all().size(), 1u);
    EXPECT_EQ(issues.all()[0].field, "points");
  }
}

// The pointer goes to the front-most collider: the higher sorting order of the sprites first,
// then the nearer depth; objects on the "ignore ray" layer let it through.
TEST_F(Physics, PickingTakesTheFrontMostCollider) {
  GameObject* cam = e.createObject("Camera");
  cam->setPosition({0, 0, -10});
  Camera* camera = add<Camera>(cam);
  auto box = [&](const char* name, Vec3 pos, int order) {
    GameObject* o = e.createObject(name);
    o->setPosition(pos);
    add<SpriteRenderer>(o, [order](SpriteRenderer& s) { s.sortingOrder = order; });
    return add<BoxCollider2D>(o);
  };
  Collider2D* back = box("Back", {0, 0, -5}, 1);
  Collider2D* front = box("Front", {3, 0, 0}, 5);
  Vec2 both = camera->worldToScreen({1, 0, 0});
  Vec2 backOnly = camera->worldToScreen({-4, 0, 0});
  EXPECT_EQ(e.pointer().pick(both), front);
  EXPECT_EQ(e.pointer().pick(backOnly), back);
  EXPECT_EQ(e.pointer().pick(camera->worldToScreen({30, 0, 0})), nullptr);

  // Same order: the nearer one (smaller z).
  front->getComponent<SpriteRenderer>()->sortingOrder = 1;
  EXPECT_EQ(e.pointer().pick(both), back);
  back->gameObject().setLayer(GameObject::kIgnoreRaycastLayer);
  EXPECT_EQ(e.pointer().pick(both), front);
  EXPECT_EQ(e.pointer().pick(backOnly), nullptr);

  // A turned box is hit where it is drawn, not where its unturned box would be.
  GameObject* bar = e.createObject("Bar");
  bar->setPosition({0, 40, 0});
  bar->setLocalRotation(90);
  Collider2D* barBox = add<BoxCollider2D>(bar, [](BoxCollider2D& b) { b.size = {20, 2}; });
  EXPECT_TRUE(barBox->hitTest(camera->worldToScreen({0, 48, 0})));
  EXPECT_FALSE(barBox->hitTest(camera->worldToScreen({8, 40, 0})));

  cam->setActive(false);  // no main camera: nothing is hit
  EXPECT_FALSE(barBox->hitTest(camera->worldToScreen({0, 40, 0})));
}

// The touch dispatcher's ray: from the camera along +z through the screen point, to the
// nearest box.
TEST_F(Physics, RayHitsTheNearestBoxAndSkipsTheIgnoreLayer) {
  EXPECT_FALSE([&] {
    RaycastHit3D hit;
    return raycast3D(e, {0, 0}, hit);
  }());
  GameObject* cam = e.createObject("Camera");
  cam->setPosition({0, 0, -10});
  Camera* camera = add<Camera>(cam);
  auto box = [&](const char* name, Vec3 pos) {
    GameObject* o = e.createObject(name);
    o->setPosition(pos);
    return add<BoxCollider>(o);
  };
  BoxCollider* far = box("Far", {0, 0, 20});
  BoxCollider* near = box("Near", {2, 0, 5});
  Vec2 px = camera->worldToScreen({1, 1, 0});
  RaycastHit3D hit;
  ASSERT_TRUE(raycast3D(e, px, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.object->name(), "Near");
  EXPECT_NEAR(hit.distance, 10, 1e-4);  // the near face at z = 0
  EXPECT_NEAR(hit.point.x, 1, 1e-3);
  EXPECT_NEAR(hit.point.z, 0, 1e-4);

  near->gameObject().setLayer(GameObject::kIgnoreRaycastLayer);
  ASSERT_TRUE(raycast3D(e, px, hit));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 25, 1e-4);
  EXPECT_FALSE(raycast3D(e, px, hit, 20));  // beyond the reach asked for

  struct Case {
    Vec3 pos;
    float rotation;
    Vec3 scale;
    Vec2 at;
    bool hits;
    float distance;
  } cases[] = {
      {{30, 0, 0}, 0, {1, 1, 0}, {30, 0}, true, 10},     // flat box: met at its plane
      {{30, 0, 0}, 0, {1, 1, 3}, {30, 0}, true, 0},      // deep box around the camera's depth
      {{30, 0, -40}, 0, {1, 1, 1}, {30, 0}, false, 0},   // behind the camera
      {{30, 0, 0}, 90, {2, 0.2f, 1}, {30, 8}, true, 5},  // turned and scaled: 2 x 20
      {{30, 0, 0}, 90, {2, 0.2f, 1}, {38, 0}, false, 0},
      {{30, 0, 0}, 0, {0, 1, 1}, {30, 0}, false, 0},  // squeezed to a line
  };
  far->setEnabled(false);
  near->setEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "box at " << c.pos.x << ", " << c.pos.z << " turned "
                                      << c.rotation << ", ray at " << c.at.x << ", " << c.at.y);
    GameObject* o = e.createObject("Case");
    o->setPosition(c.pos);
    o->setLocalRotation(c.rotation);
    o->setLocalScale(c.scale);
    add<BoxCollider>(o);
    RaycastHit3D h;
    bool got = raycast3D(e, camera->worldToScreen({c.at.x, c.at.y, 0}), h);
    EXPECT_EQ(got, c.hits);
    EXPECT_NEAR(got ? h.distance : 0, c.hits ? c.distance : 0, 1e-3);
    e.destroy(o);
    e.frame(0.02f);
  }
}

// A scene load drops the scene's bodies and pairs; an object kept across loads keeps moving.
TEST_F(Physics, SceneLoadKeepsOnlyTheKeptObjectsInTheWorld) {
  auto empty = std::make_shared<SceneDef>();
  empty->name = "Empty";
  e.addScene(empty);
  GameObject* area = object("Area", {0, 0, 0});
  addShape(area, Shape::Box, true);
  GameObject* kept = object("Kept", {2, 0, 0});
  Rigidbody2D* rb = addBody(kept, Kind::Dynamic);
  addShape(kept, Shape::Circle, false);
  e.keepAcrossLoads(kept);
  steps(2);
  EXPECT_EQ(count("Kept stay Area"), 1);
  notes().clear();
  rb->setVelocity({50, 0});
  ASSERT_TRUE(e.loadSceneNow("Empty"));
  EXPECT_EQ(e.find("Area"), nullptr);
  steps(10);
  EXPECT_NEAR(kept->position().x, 12, 1e-3);
  EXPECT_EQ(notes(), Lines{});

  GameObject* wall = object("Wall", {40, 0, 0});
  addShape(wall, Shape::Box, false);
  steps(30);
  EXPECT_EQ(count("Kept collision Wall"), 1);
}

}  // namespace
}  // namespace vx
