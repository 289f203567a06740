/*
 * Turns the pointer state of the current frame into hook calls on game objects. dispatch() asks
 * pick() for the target, then sends down, exit and enter, drag, up and click in that order through
 * send(). The pressed and the hovered object carry over between calls. dispatch() belongs after
 * Input::beginFrame(), once per frame: a second call would repeat the down and up hooks.
 */
#include "engine/input/pointer.h"

#include "engine/core/engine.h"

namespace vx {

void PointerDispatcher::reset() {
  pressed_.reset();
  hovered_.reset();
}

// Kind outranks order: an interface target with order -10 beats a world target with order 5.
Component* PointerDispatcher::pick(Vec2 px) const {
  Component* best = nullptr;
  bool bestUi = false;
  float bestOrder = 0;
  for (Component* c : engine_.runningComponents()) {
    if (!c) continue;
    PickKind kind = c->pickKind();
    if (kind == PickKind::None || !c->isActiveAndEnabled() || !c->hitTest(px)) continue;
    bool ui = kind == PickKind::Interface;
    float order = c->pickOrder();
    // Interface first; then the higher order; on a tie the later one (drawn over) wins.
    if (!best || (ui && !bestUi) || (ui == bestUi && order >= bestOrder)) {
      best = c;
      bestUi = ui;
      bestOrder = order;
    }
  }
  return best;
}

void PointerDispatcher::send(GameObject* o, void (Component::*hook)()) {
  if (!o || !o->live() || engine_.sceneLoadRequested()) return;
  ObjectComponents comps = o->components();
  for (auto& c : comps) {
    // Asked again before each component, since the hook just run may have requested a load.
    if (engine_.sceneLoadRequested()) return;
    if (c->isActiveAndEnabled()) ((*c).*hook)();
  }
}

void PointerDispatcher::dispatch() {
  const Input& in = engine_.input();
  if (!in.pointerKnown()) return;
  Vec2 pos = in.pointerPosition();
  // Only a held pointer or a hovering mouse is over anything; a lifted finger is nowhere.
  bool present = in.pointerHeld() || in.pointerWentUp() || !in.pointerIsFinger();
  Component* under = present ? pick(pos) : nullptr;
  GameObject* underObj = under ? under->object() : nullptr;

  if (in.pointerWentDown()) {
    pressed_ = ObjRef(underObj);
    send(underObj, &Component::onPointerDown);
  }
  if (GameObject* h = hovered_.get(); h != underObj) {
    send(h, &Component::onPointerExit);
    hovered_ = ObjRef(underObj);
    send(underObj, &Component::onPointerEnter);
  }
  GameObject* p = pressed_.get();
  if (p && in.pointerHeld()) send(p, &Component::onPointerDrag);
  if (in.pointerWentUp()) {
    // Looked up again because the drag hooks have run since the last lookup.
    p = pressed_.get();
    pressed_.reset();
    if (p) {
      send(p, &Component::onPointerUp);
      if (p == underObj) send(p, &Component::onPointerUpAsButton);
    }
  }
  if (in.pointerWentUp() && in.pointerIsFinger()) {
    // A lifted finger leaves whatever it was over.
    send(hovered_.get(), &Component::onPointerExit);
    hovered_.reset();
  }
}

}  // namespace vx
