// What the server grants and what it promises: gains, reward contents and prices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

enum class EGainType {
    None,
    AvatarFrame,
    AvatarPortrait,
    Card,
    CardPiece,
    Chest,
    Experience,
    League,
    Level,
    Mojo,
    NewRewardCalendar,
    NewTimeline,
    ShopProduct,
    Star,
    Thune,
    Ticket,
    Life,
    Booster
};

enum class EGainOrigin {
    None,
    Leagues,
    LevelUp,
    Match,
    RedeemedCode,
    RewardCalendar,
    RewardChestStory,
    Share,
    Shop,
    SlottableChestStar,
    Story,
    Timeline,
    ConnectionReward,
    SlottableChests,
    LevelReward
};

enum class EGuaranteeType { Rarity };

struct JsonGains {
    struct Gain {
        std::string type;
        std::string value; // An amount, a name, or the JSON text of one of the four records below.

        void Fields(auto& a_json)
        {
            a_json("type", type);
            a_json("value", value);
        }
    };

    std::vector<Gain> gains;
    std::string origin;

    void Fields(auto& a_json)
    {
        a_json("gains", gains);
        a_json("origin", origin);
    }
};

struct CardPieceGain {
    std::string card;
    int32_t value = 0;

    void Fields(auto& a_json)
    {
        a_json("card", card);
        a_json("value", value);
    }
};

struct BoosterGain {
    std::string booster;
    int32_t value = 0;

    void Fields(auto& a_json)
    {
        a_json("booster", booster);
        a_json("value", value);
    }
};

struct ChestGain {
    std::string chestType;
    std::vector<JsonGains::Gain> gains;

    void Fields(auto& a_json)
    {
        a_json("chestType", chestType);
        a_json("gains", gains);
    }
};

struct LeagueGain {
    std::string leagueGuid;
    int32_t points = 0;

    void Fields(auto& a_json)
    {
        a_json("leagueGuid", leagueGuid);
        a_json("points", points);
    }
};

// The server's totals, which already count the gains they come with.
struct UpToDatePlayerInfo {
    struct Life {
        int32_t nextRegenIn = 0; // seconds
        int32_t value = 0;

        void Fields(auto& a_json)
        {
            a_json("nextRegenIn", nextRegenIn);
            a_json("value", value);
        }
    };

    uint32_t currentExp = 0;
    uint32_t mojo = 0;
    uint32_t thune = 0;
    Life life;

    void Fields(auto& a_json)
    {
        a_json("currentExp", currentExp);
        a_json("mojo", mojo);
        a_json("thune", thune);
        a_json("life", life);
    }
};

struct Content {
    std::string type;
    std::string data;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
    }
};

// One item of what a product, chest, story step, calendar day or level gives.
struct RewardContent {
    std::string data; // A name or an amount.
    std::string type;
    std::vector<Content> guarantees;
    std::vector<std::string> cardPool;

    void Fields(auto& a_json)
    {
        a_json("data", data);
        a_json("type", type);
        a_json("guarantees", guarantees);
        a_json("cardPool", cardPool);
    }
};

struct Price {
    std::string type; // "thune" or "mojo"
    int32_t value = 0;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("value", value);
    }
};

// An amount of something, as booster prices and league rewards state it.
struct TypedAmount {
    std::string type;
    int32_t data = 0;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
    }
};

} // namespace cb
