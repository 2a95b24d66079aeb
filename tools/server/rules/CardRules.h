// Cards and boosters, as far as the server reads them.
#pragma once

#include "tools/server/rules/Reward.h"

namespace cb::server {

struct UpgradeRules {
    int cardPiecesCost = 0;
    int thunesCost = 0;
    int xpGain = 0;

    void Fields(auto& a_json)
    {
        a_json("cardPiecesCost", cardPiecesCost);
        a_json("thunesCost", thunesCost);
        a_json("xpGain", xpGain);
    }
};

struct CardRules {
    std::string name;
    std::string category;
    int rarity = 0;
    uint8_t incomeCost = 0;
    uint32_t cooldown = 0;
    int spawnCount = 1;
    std::vector<UpgradeRules> upgradeData;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("category", category);
        a_json("rarity", rarity);
        a_json("incomeCost", incomeCost);
        a_json("cooldown", cooldown);
        a_json("spawnCount", spawnCount);
        a_json("upgradeData", upgradeData);
    }
};

struct BoosterCost {
    std::string type;
    int data = 0;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
    }
};

struct BoosterRules {
    std::string name;
    std::vector<BoosterCost> cost; // of one use without stock
    // What it does when it is switched on before a story match.
    int extraCardLevels = 0;
    std::string doubles; // a gain word

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("cost", cost);
        a_json("extraCardLevels", extraCardLevels);
        a_json("doubles", doubles);
    }
};

} // namespace cb::server
