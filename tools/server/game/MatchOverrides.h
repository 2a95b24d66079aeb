// How the control interface wants later matches to differ from what the gamedata says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cb::server {

struct MatchOverrides {
    std::optional<std::string> map;
    std::optional<std::string> rules;
    std::optional<bool> lobby;
    double lobbySeconds = 2; // for which the lobby stays once everyone is ready
    bool cinematic = true;
    std::optional<double> duration; // s
    std::optional<double> overtime;
    bool passiveBots = false;
    bool cooldowns = true;
    bool shuffleVisualIds = false;
    std::optional<uint16_t> relayPort; // on loopback, named by the players' tokens in place of their gates' own

    void Fields(auto& a_json)
    {
        a_json("map", map);
        a_json("rules", rules);
        a_json("lobby", lobby);
        a_json("lobbySeconds", lobbySeconds);
        a_json("cinematic", cinematic);
        a_json("duration", duration);
        a_json("overtime", overtime);
        a_json("passiveBots", passiveBots);
        a_json("cooldowns", cooldowns);
        a_json("shuffleVisualIds", shuffleVisualIds);
        a_json("relayPort", relayPort);
    }
};

} // namespace cb::server
