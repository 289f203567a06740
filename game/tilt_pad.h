// The browser's stand-in for a tilt sensor (on-screen arrows) is offered only while it can be
// used: a level that reads the tilt is playing and no panel lies over it.
#pragma once

#include <string>

namespace vx {
class Engine;
}

namespace game {

// The game read the tilt in the last few frames and a tap at the middle of the screen would reach
// the level, not an interface panel (the menu, the map, a dimmed card).
bool tiltPadWanted(vx::Engine& engine);

// The pad's captions in the interface language (0 Russian, 1 English).
struct TiltPadTexts {
  const char* toggle;  // the tab that opens the arrows
  const char* help;    // the line above the arrows
  const char* up;      // the arrows' spoken names
  const char* down;
  const char* left;
  const char* right;
};
const TiltPadTexts& tiltPadTexts(int language);

}  // namespace game
