// Interface bindings set in the scene: a target object, a method name and a constant argument.
// The receiver is the first component on the target that has a method of that name. Bindings
// call their receivers whether or not the target is live (a button may set up a hidden panel
// before showing it), in the order they were set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace vx {

class Engine;

// The component a binding calls, or nullptr (target gone, or no component has the method).
Component* bindingReceiver(const Binding& b);

// The owning pointer of a component (to keep it whole across a call that may remove it).
std::shared_ptr<Component> sharedComponent(Component& c);

// Calls every binding of the list in order. The list is copied first, so a handler may change
// it; a binding whose target is gone or has no such method logs a warning and is skipped.
// `owner` names the event in those lines ("Canvas/Menu/Play onClick").
void runBindings(const std::vector<Binding>& list, std::string_view owner);

// The binding calls Class.Method(arg): its receiver is of that class, the method name matches
// and so does the argument (kind and value).
bool bindingMatches(const Binding& b, std::string_view className, std::string_view method,
                    const MethodArg& arg);
bool sameArg(const MethodArg& a, const MethodArg& b);

// Interface elements whose click (Button.onClick), press (EventTrigger.onDown) or release
// (EventTrigger.onUp) is wired to Class.Method(arg): every such object of the scene, live or
// not, in scene order.
std::vector<GameObject*> elementsBoundTo(const Engine& e, std::string_view className,
                                         std::string_view method, const MethodArg& arg);

}  // namespace vx
