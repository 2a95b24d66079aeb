// How an entity or a team stands to the local player.
#pragma once

namespace cb {

enum class EOwnership { None = -1, Ally, Enemy, Self, Neutral };

} // namespace cb
