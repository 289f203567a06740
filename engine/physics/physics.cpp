#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape2d.h"

namespace vx {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

// A collider's number, kept in its Box2D fixture's user data: of the type that field has.
using ColliderId = std::uintptr_t;
using PairKey = std::pair<ColliderId, ColliderId>;

PairKey keyOf(ColliderId a, ColliderId b) {
  return a < b ? PairKey{a, b} : PairKey{b, a};
}

// What a fixture is built from: the collider's place relative to its body and its fields. A
// change rebuilds the fixture.
class FieldPrint : public PartialFieldVisitor {
 public:
  std::vector<float> out;
  void visit(const char*, bool& v) override { out.push_back(v ? 1.0f : 0.0f); }
  void visit(const char*, int& v) override { out.push_back(static_cast<float>(v)); }
  void visit(const char*, float& v) override { out.push_back(v); }
  void visit(const char*, Vec2& v) override { out.insert(out.end(), {v.x, v.y}); }
  void visit(const char*, Vec3& v) override { out.insert(out.end(), {v.x, v.y, v.z}); }
  void visit(const char*, std::vector<float>& v) override {
    out.push_back(static_cast<float>(v.size()));
    out.insert(out.end(), v.begin(), v.end());
  }
};

// The place relative to the body is recomputed from world transforms every step, which carries
// rounding noise as a dynamic body moves and turns; only a real change rebuilds.
bool samePrint(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    float tolerance = 1e-4f + 1e-5f * std::max(std::fabs(a[i]), std::fabs(b[i]));
    if (!(std::fabs(a[i] - b[i]) <= tolerance)) return false;
  }
  return true;
}

int depthOf(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

// Keeps a collider that left the world readable (with its object and the objects above it)
// until the exit that names it has been delivered.
std::vector<std::shared_ptr<const void>> keepAlive(Collider2D& c) {
  std::vector<std::shared_ptr<const void>> keep;
  for (auto& sp : c.gameObject().components())
    if (sp.get() == &c) keep.push_back(sp);
  for (GameObject* o = c.object(); o; o = o->parent())
    if (auto sp = o->weak_from_this().lock()) keep.push_back(sp);
  return keep;
}

struct FixtureGather : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

struct BodyWaker : b2QueryCallback {
  bool ReportFixture(b2Fixture* f) override {
    f->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

struct Physics2D::World : b2ContactListener {
  // One Box2D body: a Rigidbody2D's, or the static body of one collider that has none above it.
  struct Body {
    b2Body* b2 = nullptr;
    Rigidbody2D* rb = nullptr;
    GameObject* object = nullptr;  // whose world transform the body takes
    Vec2 pos;                      // that transform at the last sync, units and degrees
    float rot = 0;
    b2Vec2 stepPos;  // Box2D's transform before the step
    float stepAngle = 0;
    float appliedMass = -1;
  };
  struct Collider {
    Collider2D* c = nullptr;
    ColliderId id = 0;
    Body* body = nullptr;
    std::unique_ptr<Body> own;  // set when no Rigidbody2D is above the collider
    b2Fixture* fixture = nullptr;
    std::vector<float> built;
  };
  // A trigger pair, by collider ids (lower first); told: that side got the enter.
  struct Pair {
    bool toldLow = false, toldHigh = false;
  };
  struct Touch {
    ColliderId a = 0, b = 0;
    Vec2 point, va, vb;
  };
  struct GoneExit {
    ColliderId receiver = 0;
    Collider2D* gone = nullptr;
    std::vector<std::shared_ptr<const void>> keep;
  };

  explicit World(const uint64_t& generation)
      : world({0, -9.81f * kMetersPerUnit}), gen(generation) {
    world.SetContactListener(this);
  }

  b2World world;
  const uint64_t& gen;
  std::map<ColliderId, std::unique_ptr<Collider>> colliders;  // by id: the order they came in
  std::vector<std::unique_ptr<Body>> bodies;
  std::map<PairKey, Pair> overlaps;
  std::vector<Touch> touches;
  std::vector<GoneExit> goneExits;
  // Solid pairs whose contact Box2D dropped only because a fixture was rebuilt: touching again
  // in the next step is no new collision.
  bool reshaping = false;
  std::set<PairKey> reshaped;
  ColliderId nextId = 1;

  // ---- Box2D callbacks (inside Step: only note what happened) ----

  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    ColliderId a = fa->GetUserData().pointer, b = fb->GetUserData().pointer;
    if (reshaped.erase(keyOf(a, b))) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    b2Vec2 p(0, 0);
    for (int i = 0; i < n; ++i) p += wm.points[i];
    if (n > 0) p *= 1.0f / static_cast<float>(n);
    Vec2 va = fromB2(fa->GetBody()->GetLinearVelocity());
    Vec2 vb = fromB2(fb->GetBody()->GetLinearVelocity());
    // The collider that came into the world first hears of it first.
    if (a > b) {
      std::swap(a, b);
      std::swap(va, vb);
    }
    touches.push_back({a, b, fromB2(p), va, vb});
  }

  void EndContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (reshaping && contact->IsTouching() && !fa->IsSensor() && !fb->IsSensor())
      reshaped.insert(keyOf(fa->GetUserData().pointer, fb->GetUserData().pointer));
  }

  // ---- lookups ----

  Collider* find(ColliderId id) const {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
  }

  static Body* bodyOf(const Rigidbody2D& rb) {
    return rb.body_.value ? reinterpret_cast<Body*>(rb.body_.value->GetUserData().pointer)
                          : nullptr;
  }

  // The body of the nearest Rigidbody2D in the world, on the collider's object or above it.
  static Body* findOwner(const Collider2D& c) {
    for (const GameObject* o = c.object(); o; o = o->parent())
      for (auto& comp : o->components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()))
          if (Body* b = bodyOf(*rb)) return b;
    return nullptr;
  }

  static Affine2 relativeToBody(const Collider& rec) {
    const GameObject& bo = *rec.body->object;
    Affine2 frame = Affine2::trs(bo.position().xy(), bo.rotation(), {1, 1});
    return frame.inverse() * rec.c->gameObject().worldMatrix();
  }

  static std::vector<float> printOf(const Collider& rec) {
    Affine2 m = relativeToBody(rec);
    FieldPrint p;
    p.out = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    rec.c->fields(p);
    return std::move(p.out);
  }

  // ---- bodies ----

  void createBody(Body& b, b2BodyType type) {
    b.pos = b.object->position().xy();
    b.rot = b.object->rotation();
    b2BodyDef def;
    def.type = type;
    def.position = toB2(b.pos);
    def.angle = b.rot * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    if (Rigidbody2D* rb = b.rb) {
      def.gravityScale = rb->gravityScale;
      def.linearDamping = std::max(0.0f, rb->linearDrag);
      def.angularDamping = std::max(0.0f, rb->angularDrag);
      def.fixedRotation = rb->fixedRotation;
      def.linearVelocity = toB2(rb->restVelocity_);
      def.angularVelocity = rb->restAngular_ * kDegToRad;
      rb->restVelocity_ = {};
      rb->restAngular_ = 0;
    }
    b.b2 = world.CreateBody(&def);
  }

  // Box2D's mass from the colliders' shapes, scaled to the mass field: the centre of mass and
  // the rotational inertia keep their proportions.
  void applyMass(Body& b) {
    if (!b.rb) return;
    b.appliedMass = b.rb->mass;
    if (b.b2->GetType() != b2_dynamicBody) return;
    b.b2->ResetMassData();
    b2MassData md;
    b.b2->GetMassData(&md);
    float mass = b.rb->effectiveMass();
    if (md.mass > 0) {
      md.I *= mass / md.mass;
    } else {
      md.center.SetZero();
      md.I = 0;
    }
    md.mass = mass;
    b.b2->SetMassData(&md);
  }

  // A script may change the body's fields at any time; they take effect at the next step.
  void applySettings(Body& b) {
    Rigidbody2D& rb = *b.rb;
    b2Body& body = *b.b2;
    bool massChanged = rb.mass != b.appliedMass;
    b2BodyType type = bodyTypeOf(rb.bodyType);
    if (body.GetType() != type) {
      reshaping = true;
      body.SetType(type);
      reshaping = false;
      massChanged = true;
    }
    if (body.GetGravityScale() != rb.gravityScale) body.SetGravityScale(rb.gravityScale);
    float linear = std::max(0.0f, rb.linearDrag), angular = std::max(0.0f, rb.angularDrag);
    if (body.GetLinearDamping() != linear) body.SetLinearDamping(linear);
    if (body.GetAngularDamping() != angular) body.SetAngularDamping(angular);
    if (body.IsFixedRotation() != rb.fixedRotation) {
      body.SetFixedRotation(rb.fixedRotation);
      massChanged = true;
    }
    if (massChanged) applyMass(b);
  }

  // Wakes the bodies touching b or overlapping where it stands: Box2D leaves a sleeping body
  // hanging in the air when what it rests on is moved by SetTransform.
  void wakeAround(b2Body& b) {
    for (b2ContactEdge* e = b.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    BodyWaker waker;
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, b.GetTransform(), 0);
      world.QueryAABB(&waker, box);
    }
  }

  // Follows a script that moved the object since the last sync.
  void moveToObject(Body& b) {
    Vec2 pos = b.object->position().xy();
    float rot = b.object->rotation();
    if (pos == b.pos && rot == b.rot) return;
    wakeAround(*b.b2);
    b.b2->SetTransform(toB2(pos), rot * kDegToRad);
    b.b2->SetAwake(true);
    wakeAround(*b.b2);
    b.pos = pos;
    b.rot = rot;
  }

  // ---- colliders ----

  void destroyFixture(Collider& rec) {
    if (!rec.fixture) return;
    rec.body->b2->DestroyFixture(rec.fixture);
    rec.fixture = nullptr;
  }

  void rebuild(Collider& rec, std::vector<float> print) {
    destroyFixture(rec);
    rec.built = std::move(print);
    Shape2D shape;
    if (rec.c->makeShape(unitsToMeters(relativeToBody(rec)), shape)) {
      b2FixtureDef def;
      def.shape = shape.get();
      def.isSensor = rec.c->isTrigger;
      def.density = 1;
      def.friction = kFriction;
      def.userData.pointer = rec.id;
      rec.fixture = rec.body->b2->CreateFixture(&def);
    } else if (std::string why = rec.c->problem(); !why.empty()) {
      Log::error(std::string(rec.c->typeName()) + " on " + rec.c->gameObject().path() + ": " + why);
    }
    rec.body->b2->SetAwake(true);
    applyMass(*rec.body);
  }

  void attach(Collider& rec, Body* owner) {
    Body* old = rec.body;
    destroyFixture(rec);
    if (old && old->rb) applyMass(*old);
    if (owner) {
      if (rec.own) world.DestroyBody(rec.own->b2);
      rec.own.reset();
      rec.body = owner;
    } else {
      if (!rec.own) {
        rec.own = std::make_unique<Body>();
        rec.own->object = rec.c->object();
        createBody(*rec.own, b2_staticBody);
      }
      rec.body = rec.own.get();
    }
    rebuild(rec, printOf(rec));
  }

  Body* currentOwner(const Collider& rec) const { return rec.own ? nullptr : rec.body; }

  // Colliders below root go to the nearest body above them.
  void rehomeBelow(GameObject& root) {
    std::vector<Collider*> found;
    std::vector<GameObject*> todo{&root};
    while (!todo.empty()) {
      GameObject* o = todo.back();
      todo.pop_back();
      for (auto& comp : o->components())
        if (auto* c = dynamic_cast<Collider2D*>(comp.get()))
          if (Collider* rec = find(c->physicsId_.value)) found.push_back(rec);
      for (auto& ch : o->children()) todo.push_back(ch.get());
    }
    for (Collider* rec : found)
      if (Body* owner = findOwner(*rec->c); owner != currentOwner(*rec)) attach(*rec, owner);
  }

  // The collider's pairs end; the other side of each hears an exit at the next events.
  void endPairsOf(Collider& rec) {
    for (auto it = overlaps.begin(); it != overlaps.end();) {
      const PairKey& k = it->first;
      if (k.first != rec.id && k.second != rec.id) {
        ++it;
        continue;
      }
      bool otherIsLow = k.second == rec.id;
      ColliderId other = otherIsLow ? k.first : k.second;
      bool told = otherIsLow ? it->second.toldLow : it->second.toldHigh;
      if (told) goneExits.push_back({other, rec.c, keepAlive(*rec.c)});
      it = overlaps.erase(it);
    }
  }

  void addCollider(Collider2D& c) {
    if (c.physicsId_.value) return;
    auto rec = std::make_unique<Collider>();
    rec->c = &c;
    rec->id = nextId++;
    c.physicsId_.value = rec->id;
    Collider& r = *rec;
    colliders.emplace(r.id, std::move(rec));
    attach(r, findOwner(c));
  }

  void removeCollider(Collider2D& c) {
    auto it = colliders.find(c.physicsId_.value);
    c.physicsId_.value = 0;
    if (it == colliders.end()) return;
    Collider& rec = *it->second;
    endPairsOf(rec);
    destroyFixture(rec);
    if (rec.own)
      world.DestroyBody(rec.own->b2);
    else
      applyMass(*rec.body);
    colliders.erase(it);
  }

  void addBody(Rigidbody2D& rb) {
    if (rb.body_.value) return;
    auto b = std::make_unique<Body>();
    b->rb = &rb;
    b->object = rb.object();
    createBody(*b, bodyTypeOf(rb.bodyType));
    rb.body_.value = b->b2;
    Body& body = *b;
    bodies.push_back(std::move(b));
    rehomeBelow(*rb.object());
    applyMass(body);
  }

  void removeBody(Rigidbody2D& rb) {
    Body* b = bodyOf(rb);
    if (!b) return;
    rb.body_.value = nullptr;
    std::vector<Collider2D*> riders;
    for (auto& [id, rec] : colliders)
      if (rec->body == b) riders.push_back(rec->c);
    for (Collider2D* c : riders) {
      // Colliders going out with the body (their object switched off) leave now; the others
      // move to the next body up or become static.
      if (!c->isActiveAndEnabled())
        removeCollider(*c);
      else
        attach(*find(c->physicsId_.value), findOwner(*c));
    }
    world.DestroyBody(b->b2);
    bodies.erase(std::remove_if(bodies.begin(), bodies.end(),
                                [b](const std::unique_ptr<Body>& p) { return p.get() == b; }),
                 bodies.end());
  }

  // ---- the step ----

  void syncBeforeStep() {
    for (auto& b : bodies) applySettings(*b);
    for (auto& b : bodies) moveToObject(*b);
    for (auto& [id, rec] : colliders)
      if (rec->own) moveToObject(*rec->own);
    for (auto& [id, rec] : colliders) {
      std::vector<float> print = printOf(*rec);
      if (samePrint(print, rec->built)) continue;
      reshaping = true;
      rebuild(*rec, std::move(print));
      reshaping = false;
    }
    for (auto& b : bodies) {
      b->stepPos = b->b2->GetPosition();
      b->stepAngle = b->b2->GetAngle();
    }
  }

  // Bodies that the step moved put their objects there, parents before children (a child's
  // local position is figured from its parent's new place).
  void writeBack() {
    std::vector<Body*> moved;
    for (auto& b : bodies)
      if (b->b2->GetPosition() != b->stepPos || b->b2->GetAngle() != b->stepAngle)
        moved.push_back(b.get());
    std::stable_sort(moved.begin(), moved.end(), [](const Body* x, const Body* y) {
      return depthOf(*x->object) < depthOf(*y->object);
    });
    for (Body* b : moved) {
      GameObject& o = *b->object;
      Vec2 p = fromB2(b->b2->GetPosition());
      o.setPosition({p.x, p.y, o.position().z});
      if (b->b2->GetAngle() != b->stepAngle) o.setRotation(b->b2->GetAngle() * kRadToDeg);
    }
    for (Body* b : moved) {
      b->pos = b->object->position().xy();
      b->rot = b->object->rotation();
    }
  }

  // Every trigger pair overlapping now, tested here for every kind of body.
  std::set<PairKey> findOverlaps() const {
    std::set<PairKey> now;
    for (auto& [id, rec] : colliders) {
      if (!rec->fixture || !rec->c->isTrigger) continue;
      b2Body* body = rec->fixture->GetBody();
      const b2Shape& shape = *rec->fixture->GetShape();
      b2AABB box;
      shape.ComputeAABB(&box, body->GetTransform(), 0);
      FixtureGather near;
      world.QueryAABB(&near, box);
      for (b2Fixture* f : near.found) {
        if (f->GetBody() == body) continue;
        const Collider* other = find(f->GetUserData().pointer);
        if (!other || other->c->object() == rec->c->object()) continue;
        PairKey k = keyOf(id, other->id);
        if (now.count(k)) continue;
        if (shapesOverlap(shape, body->GetTransform(), *f->GetShape(),
                          f->GetBody()->GetTransform()))
          now.insert(k);
      }
    }
    return now;
  }

  // ---- events ----

  // Sends one event to every enabled component of self's object. Stops as soon as self (or the
  // other side, when mustStay) leaves the world; false when a handler cleared the world.
  template <class Fn>
  bool send(ColliderId self, ColliderId mustStay, Collider2D& other, const Fn& fn) {
    const uint64_t started = gen;
    Collider* rec = find(self);
    if (!rec) return true;
    ObjectComponents comps = rec->c->gameObject().components();
    for (auto& comp : comps) {
      if (!find(self) || (mustStay && !find(mustStay))) break;
      if (comp->isActiveAndEnabled()) fn(*comp, other);
      if (gen != started) return false;
    }
    return true;
  }

  bool deliverGoneExits(std::vector<GoneExit> batch) {
    for (auto& g : batch)
      if (!send(g.receiver, 0, *g.gone, [](Component& c, Collider2D& o) { c.onTriggerExit2D(o); }))
        return false;
    return true;
  }

  bool deliverCollision(const Touch& t) {
    for (int side = 0; side < 2; ++side) {
      ColliderId self = side ? t.b : t.a, other = side ? t.a : t.b;
      Collider* o = find(other);
      if (!o || !find(self)) return true;
      Collision2D info;
      info.collider = o->c;
      info.gameObject = o->c->object();
      info.rigidbody = o->own ? nullptr : o->body->rb;
      info.relativeVelocity = side ? t.vb - t.va : t.va - t.vb;
      info.point = t.point;
      if (!send(self, other, *o->c,
                [&info](Component& c, Collider2D&) { c.onCollisionEnter2D(info); }))
        return false;
    }
    return true;
  }

  template <class Fn>
  bool deliverPair(const PairKey& k, bool entering, const Fn& fn) {
    for (int side = 0; side < 2; ++side) {
      auto it = overlaps.find(k);
      if (it == overlaps.end()) return true;  // a handler ended the pair
      ColliderId self = side ? k.second : k.first, other = side ? k.first : k.second;
      if (entering) (side ? it->second.toldHigh : it->second.toldLow) = true;
      if (!send(self, other, *find(other)->c, fn)) return false;
    }
    return true;
  }

  bool deliverExit(const PairKey& k, const Pair& p, Collider2D& low, Collider2D& high) {
    auto exit = [](Component& c, Collider2D& o) { c.onTriggerExit2D(o); };
    if (p.toldLow && !send(k.first, 0, high, exit)) return false;
    if (p.toldHigh && !send(k.second, 0, low, exit)) return false;
    return true;
  }

  void dispatchEvents(const std::set<PairKey>& now) {
    // Pairs that ended since the last step because a collider left the world come first: they
    // happened before this step's contacts.
    if (!deliverGoneExits(std::exchange(goneExits, {}))) return;

    std::vector<Touch> begun = std::exchange(touches, {});
    std::set<PairKey> seen;
    for (const Touch& t : begun)
      if (seen.insert(keyOf(t.a, t.b)).second && !deliverCollision(t)) return;

    std::vector<PairKey> entered, stayed;
    struct Ended {
      PairKey key;
      Pair pair;
      Collider2D* low;
      Collider2D* high;
    };
    std::vector<Ended> exited;
    // Handlers above may have taken colliders of this step's pairs out of the world.
    for (const PairKey& k : now)
      if (find(k.first) && find(k.second)) (overlaps.count(k) ? stayed : entered).push_back(k);
    for (auto& [k, p] : overlaps)
      if (!now.count(k)) exited.push_back({k, p, find(k.first)->c, find(k.second)->c});
    // The set is up to date before any handler runs, so a collider that leaves during one ends
    // exactly the pairs it is in.
    for (const Ended& e : exited) overlaps.erase(e.key);
    for (const PairKey& k : entered) overlaps.emplace(k, Pair{});

    auto enter = [](Component& c, Collider2D& o) { c.onTriggerEnter2D(o); };
    auto stay = [](Component& c, Collider2D& o) { c.onTriggerStay2D(o); };
    for (const PairKey& k : entered)
      if (!deliverPair(k, true, enter)) return;
    for (const PairKey& k : stayed)
      if (!deliverPair(k, false, stay)) return;
    for (const Ended& e : exited)
      if (!deliverExit(e.key, e.pair, *e.low, *e.high)) return;
    // Pairs ended by handlers of this step.
    while (!goneExits.empty())
      if (!deliverGoneExits(std::exchange(goneExits, {}))) return;
  }

  void clearAll() {
    for (auto& b : bodies) {
      // A body kept across a scene load comes back moving as it was.
      b->rb->restVelocity_ = fromB2(b->b2->GetLinearVelocity());
      b->rb->restAngular_ = b->b2->GetAngularVelocity() * kRadToDeg;
      b->rb->body_.value = nullptr;
    }
    for (auto& [id, rec] : colliders) rec->c->physicsId_.value = 0;
    for (b2Body* b = world.GetBodyList(); b;) {
      b2Body* next = b->GetNext();
      world.DestroyBody(b);
      b = next;
    }
    colliders.clear();
    bodies.clear();
    overlaps.clear();
    touches.clear();
    reshaped.clear();
    goneExits.clear();
  }
};

Physics2D::Physics2D(Engine&) : w_(std::make_unique<World>(generation_)) {}

Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const {
  return fromB2(w_->world.GetGravity());
}
void Physics2D::setGravity(Vec2 g) {
  w_->world.SetGravity(toB2(g));
}

void Physics2D::addCollider(Collider2D& c) {
  w_->addCollider(c);
}
void Physics2D::removeCollider(Collider2D& c) {
  w_->removeCollider(c);
}
void Physics2D::addBody(Rigidbody2D& rb) {
  w_->addBody(rb);
}
void Physics2D::removeBody(Rigidbody2D& rb) {
  w_->removeBody(rb);
}

Rigidbody2D* Physics2D::attachedRigidbody(const Collider2D& c) const {
  World::Collider* rec = w_->find(c.physicsId_.value);
  return rec && !rec->own ? rec->body->rb : nullptr;
}

void Physics2D::step(float dt) {
  World& w = *w_;
  w.syncBeforeStep();
  w.world.Step(dt, kVelocityIterations, kPositionIterations);
  w.reshaped.clear();
  w.writeBack();
  w.dispatchEvents(w.findOverlaps());
}

void Physics2D::clear() {
  ++generation_;
  // Objects kept across a scene load keep their bodies and colliders.
  std::vector<Rigidbody2D*> keptBodies;
  std::vector<Collider2D*> keptColliders;
  for (auto& b : w_->bodies)
    if (b->rb->isActiveAndEnabled() && b->rb->gameObject().inScene()) keptBodies.push_back(b->rb);
  for (auto& [id, rec] : w_->colliders)
    if (rec->c->isActiveAndEnabled() && rec->c->gameObject().inScene())
      keptColliders.push_back(rec->c);
  w_->clearAll();
  for (Rigidbody2D* rb : keptBodies) w_->addBody(*rb);
  for (Collider2D* c : keptColliders) w_->addCollider(*c);
}

}  // namespace vx
