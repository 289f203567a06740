// Content checks for the scripts that restore stored state when they start (the hint count,
// the language, the sound and vibration switches, the clock after an advert): each must start
// with the scene, or a new process would run on defaults until the player opened some screen.
#pragma once

#include "engine/core/component.h"

namespace game {

// The component is enabled and its object and every parent are active in the scene as saved.
bool startsWithScene(const vx::Component& c);

// An error when the component would not start with the scene.
void requireStartsWithScene(vx::ComponentCheck& check, const vx::Component& c);

}  // namespace game
