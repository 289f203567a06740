/*
 * Turns berries that enter the trigger into juice pictures, and keeps no other state: what `Sok1`
 * and `Sok2` show decides what the next berry does. onTriggerEnter2D filters by tag, uses up the
 * berry, then colours, mixes or hands over to spoil(), which has Inv reload the scene later. Since
 * pictures are compared to tell the stages apart, check() reports any without a name.
 */
#include "levels/cocktail/TrigMics.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(TrigMics);

void TrigMics::fields(vx::FieldVisitor& f) {
  f("Sok1", Sok1);
  f("Sok2", Sok2);
  f("s1", s1);
  f("s2", s2);
  f("s3", s3);
  f("s4", s4);
  f("s5", s5);
  f("_prefabFalse", _prefabFalse);
}

const vx::MethodList& TrigMics::methods() const {
  static const vx::MethodList m{vx::method("Inv", &TrigMics::Inv)};
  return m;
}

void TrigMics::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  std::string level = levels::levelOf(gameObject());
  if (!Sok1.rawBase()) c.error("Sok1", level + ": no renderer for the first juice");
  if (!Sok2.rawBase()) c.error("Sok2", level + ": no renderer for the mixed juice");
  const std::pair<const char*, const vx::Picture*> juices[] = {
      {"s1", &s1}, {"s2", &s2}, {"s3", &s3}, {"s4", &s4}, {"s5", &s5}};
  for (auto& [name, p] : juices)
    if (p->name.empty()) c.error(name, level + ": no picture, so juices could not be told apart");
}

void TrigMics::spoil(vx::SpriteRenderer& result, const vx::Picture& spoiled) {
  result.picture = spoiled;
  levels::spawnAtPointer(*this, _prefabFalse);
  invoke("Inv", 0.5f);
}

void TrigMics::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  bool red = tag == "Red";
  if (!red && tag != "Blue") return;
  vx::SpriteRenderer* first = Sok1.get();
  vx::SpriteRenderer* result = Sok2.get();
  if (!first || !result) return;
  if (result->picture == s5) return;  // mixed: further berries pass untouched
  engine().destroy(&other.gameObject());
  // After a spoil `Sok1` is empty but `Sok2` is not, so neither branch runs: a berry arriving
  // before the reload is used up without effect.
  if (first->picture.name.empty() && result->picture.name.empty()) {
    first->picture = red ? s1 : s2;
  } else if (first->picture == s1 || first->picture == s2) {
    // True when both berries match: `s2` showing and a "Blue" berry give false == false, so it
    // spoils to `s4`; `s1` and "Blue" give true == false, so they mix.
    bool same = (first->picture == s1) == red;
    first->picture = {};
    if (!same)
      result->picture = s5;
    else
      spoil(*result, red ? s3 : s4);
  }
}

void TrigMics::Inv() {
  engine().loadScene("Game");
}
