/*
 * Resolves interface bindings to components by method name, calls them, and finds the elements
 * wired to a given call. Running and searching share one receiver lookup, so they agree on which
 * component a binding reaches. The receiver is not cached: it is looked up again for each binding,
 * so what one handler changes on a target counts for the bindings after it.
 */
#include "engine/ui/bindings.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"

namespace vx {

std::shared_ptr<Component> sharedComponent(Component& c) {
  if (c.object())
    for (auto& sp : c.object()->components())
      if (sp.get() == &c) return sp;
  // Reached when the component has no object or is not in its object's list, so callers must
  // accept null.
  return nullptr;
}

Component* bindingReceiver(const Binding& b) {
  GameObject* t = b.target.get();
  if (!t) return nullptr;
  // Removed components can still be in the list, so they are passed over and a later one with the
  // method may answer instead.
  for (auto& c : t->components())
    if (!c->removed() && findMethod(c->methods(), b.method)) return c.get();
  return nullptr;
}

void runBindings(const std::vector<Binding>& list, std::string_view owner) {
  if (list.empty()) return;
  const std::vector<Binding> calls = list;
  for (const Binding& b : calls) {
    Component* c = bindingReceiver(b);
    if (!c) {
      std::string why = b.target.get() ? "no component on " + b.target->path() + " has it"
                                       : std::string("its target is gone");
      Log::warning(std::string(owner) + ": cannot call " + b.method + ": " + why);
      continue;
    }
    // Keeps the receiver whole while it runs, whatever the call removes.
    std::shared_ptr<GameObject> keep = c->gameObject().shared_from_this();
    std::shared_ptr<Component> keepComponent = sharedComponent(*c);
    // Cannot be null here, since the receiver was chosen for having this method.
    const MethodEntry* m = findMethod(c->methods(), b.method);
    // Kinds must match exactly, with no conversion between Int and Float. The lookup goes by name
    // alone, so a later component whose method takes the right kind is not tried.
    if (m->arg != b.arg.kind) {
      Log::warning(std::string(owner) + ": " + b.method + " on " + keep->path() +
                   " takes another kind of argument than " + b.arg.show());
      continue;
    }
    m->call(*c, b.arg);
  }
}

bool sameArg(const MethodArg& a, const MethodArg& b) {
  // Once the kinds agree, only the member for that kind is compared; Int 1 and Float 1 are
  // different arguments.
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case MethodArg::Kind::None:
      return true;
    case MethodArg::Kind::Bool:
      return a.b == b.b;
    case MethodArg::Kind::Int:
      return a.i == b.i;
    case MethodArg::Kind::Float:
      return a.f == b.f;
    case MethodArg::Kind::String:
      return a.s == b.s;
  }
  return false;
}

bool bindingMatches(const Binding& b, std::string_view className, std::string_view method,
                    const MethodArg& arg) {
  if (b.method != method || !sameArg(b.arg, arg)) return false;
  Component* c = bindingReceiver(b);
  // Only the first receiver counts: if another class earlier on the target has the method, this is
  // no match.
  return c && className == c->typeName();
}

std::vector<GameObject*> elementsBoundTo(const Engine& e, std::string_view className,
                                         std::string_view method, const MethodArg& arg) {
  auto any = [&](const std::vector<Binding>& list) {
    for (const Binding& b : list)
      if (bindingMatches(b, className, method, arg)) return true;
    return false;
  };
  std::vector<GameObject*> out;
  e.forEachObject([&](GameObject& o) {
    // One flag for the whole object, so an element wired through several components or events is
    // listed once.
    bool wired = false;
    for (auto& c : o.components()) {
      if (c->removed()) continue;
      if (auto* b = dynamic_cast<const Button*>(c.get())) wired = wired || any(b->onClick);
      // Held events count as wiring too, beside press and release.
      if (auto* t = dynamic_cast<const EventTrigger*>(c.get()))
        wired = wired || any(t->onDown) || any(t->onHeld) || any(t->onUp);
    }
    if (wired) out.push_back(&o);
  });
  return out;
}

}  // namespace vx
