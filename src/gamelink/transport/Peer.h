// How the rest of the game names a connection and the way a packet travels on it.
#pragma once

#include <cstdint>

namespace cb {

// One connection of a host. Unlike ENet's peer slots, an id is never used again.
enum class PeerId : uint32_t { None = 0 };

// ENet's packet flags. Without any, a packet is sequenced but may be lost.
enum class EEnetPacketFlag : uint32_t { None = 0, Reliable = 1, Unsequenced = 2, UnreliableFragment = 8 };

inline constexpr uint8_t kGameChannel = 0;
inline constexpr uint8_t kTimingChannel = 1;

} // namespace cb
