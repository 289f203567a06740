/*
 * The trigger callbacks keep, for each socket, a list of the matching parts inside it with their
 * overlapping colliders, and takeFree fills the socket from that list. Taking a part adds one to
 * the shared WinStul::compound and giving it up subtracts one, so held_ and the count must change
 * together. Sockets look at each other through the engine's running components, which keeps one
 * part from filling two.
 */
#include "levels/chair/CompoundChair.h"

#include <algorithm>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/chair/WinStul.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(CompoundChair);

namespace {

// The level's sockets: the live ones of the scene.
std::vector<CompoundChair*> sockets(const vx::Engine& e) {
  std::vector<CompoundChair*> out;
  for (vx::Component* c : e.runningComponents())
    if (auto* s = dynamic_cast<CompoundChair*>(c)) out.push_back(s);
  return out;
}

}  // namespace

void CompoundChair::check(vx::ComponentCheck& c) const {
  if (tagCollision.empty())
    c.error("tagCollision", levels::levelOf(gameObject()) + ": no tag, so no part fits");
}

bool CompoundChair::heldElsewhere(const vx::GameObject* part) const {
  for (CompoundChair* s : sockets(engine()))
    if (s != this && s->held() == part) return true;
  return false;
}

void CompoundChair::takeFree() {
  if (held_) return;
  // Entries stand in order of arrival, so the earliest part that no other socket holds is taken.
  for (Lying& l : lying_) {
    vx::GameObject* part = l.part.get();
    if (!part || l.colliders <= 0 || heldElsewhere(part)) continue;
    held_ = part;
    WinStul::compound = WinStul::compound + 1;
    return;
  }
}

void CompoundChair::release() {
  if (!held_.raw()) return;
  // Cleared before the loop below, since takeFree skips a socket that still holds something.
  held_.reset();
  WinStul::compound = WinStul::compound - 1;
  // The part may still lie in another socket that it could not fill while it was held here.
  for (CompoundChair* s : sockets(engine())) s->takeFree();
}

void CompoundChair::onTriggerEnter2D(vx::Collider2D& other) {
  vx::GameObject* part = &other.gameObject();
  if (part->tag() != tagCollision) return;
  auto it = std::find_if(lying_.begin(), lying_.end(),
                         [&](const Lying& l) { return l.part.raw() == part; });
  if (it == lying_.end()) it = lying_.insert(lying_.end(), Lying{part, 0});
  ++it->colliders;
  takeFree();
}

void CompoundChair::onTriggerExit2D(vx::Collider2D& other) {
  vx::GameObject* part = &other.gameObject();
  auto it = std::find_if(lying_.begin(), lying_.end(),
                         [&](const Lying& l) { return l.part.raw() == part; });
  // A part with two colliders goes from 2 to 1 on the first exit and stays; the second exit brings
  // 0 and removes it.
  if (it == lying_.end() || --it->colliders > 0) return;
  lying_.erase(it);
  if (held_.raw() == part) release();
}

void CompoundChair::onDisable() {
  lying_.clear();
  if (held_.raw()) {
    held_.reset();
    WinStul::compound = WinStul::compound - 1;
  }
}
