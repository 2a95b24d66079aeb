// The packets that a match has written and not yet sent, each with whom it is for.
#pragma once

#include "gamelink/protocol/WireWriter.h"

#include <optional>

namespace cb::server {

// A spectator counts as the player it watches.
struct Audience {
    static Audience Everyone() { return {}; }
    static Audience Team(uint8_t a_team) { return {.team = a_team}; }
    static Audience Player(uint8_t a_player) { return {.player = a_player}; }

    bool Includes(uint8_t a_player, uint8_t a_team) const
    {
        return player.value_or(a_player) == a_player && team.value_or(a_team) == a_team;
    }

    std::optional<uint8_t> team;
    std::optional<uint8_t> player;
};

struct Outbox {
    struct Letter {
        Audience to;
        std::vector<uint8_t> packet;
    };

    template <std::derived_from<ServerToClientInfo> Message>
    void Send(const Message& a_message, Audience a_to = Audience::Everyone())
    {
        letters.push_back({a_to, EncodePacket(a_message)});
    }

    std::vector<Letter> letters;
};

} // namespace cb::server
