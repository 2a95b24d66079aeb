// What the gamedata promises a player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cb::server {

using Seconds = int64_t;

struct Reward {
    std::string type;               // a gain word, "booster_<name>" or "cardpiece_<card>"
    std::string data;               // a name, an amount, or a range such as "10-20"
    std::vector<Reward> guarantees; // of card pieces: one draw for each, of the rarity named by its data

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
        a_json("guarantees", guarantees);
    }
};

using Rewards = std::vector<Reward>;

struct Price {
    std::string type; // "thune" or "mojo"
    int value = 0;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("value", value);
    }
};

} // namespace cb::server
