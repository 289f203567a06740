// The privacy consent pair that the advertising service gets: "is_child_directed" and
// "do_not_sell", always both, with the same value. "true" treats the player as a child whose
// data may not be sold. Until the age question has an answer stored, the restricted value is
// sent: nothing is known yet about the player.
#pragma once

namespace vx {
class Engine;
}

namespace consent {

inline constexpr const char* kChildDirected = "is_child_directed";
inline constexpr const char* kDoNotSell = "do_not_sell";

// Sends the pair: "true" when restricted, else "false".
void send(vx::Engine& engine, bool restricted);
// Sends the pair for the stored answer ("Condition"), restricted while there is none.
void sendStored(vx::Engine& engine);

}  // namespace consent
