// A card or a booster that the player has dropped on the map, until the server has answered.
#pragma once

#include "engine/base/Object.h"
#include "gamelink/protocol/ClientMessages.h"

#include <optional>

namespace cb {

class BoosterCard;
class GameCard;
class Ghost;

struct SpawnRequestData {
    cts_SpawnCard packet;
    Ref<Ghost> ghost;
    // One of the two.
    Ref<GameCard> gameCard;
    Ref<BoosterCard> boosterCard;
    std::optional<int64_t> sendTime; // server ms; none while the request is held
};

} // namespace cb
