// The level from which the features shared with other players open.
#pragma once

#include <cstdint>

namespace cb {

inline constexpr uint32_t kMultiplayerLevel = 3;

// True from that level on; below it, tells the player when the feature opens.
bool PassesMultiplayerGate();

} // namespace cb
