// The gamedata of cards and boosters.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

// Enumerators count from 0 in the order written, so Tower is 2. Inserting one before the end
// renumbers those after it, which matters wherever the number itself is stored or exchanged.
enum class ECardType : uint8_t { Unit, Spell, Tower };
enum class ERarity : uint8_t { Common, Rare, Epic, Legendary };
enum class EArchetype : uint8_t { Tank, SingleDamage, MultiDamage, Control, Support, Summoner, Aerial, Swarm };

// A node of a tree: each info has its own values by level and may hold further infos of the same
// shape.
struct CardCharacInfo {
    // Both parts are text, so they can be shown as they are but must be parsed before any
    // arithmetic.
    struct LevelValue {
        std::string value;
        std::string diff;

        // Fields lists a record's JSON names next to its members, here and in the records below.
        // The visitor gets each member by reference, so one list can serve both reading and
        // writing. The quoted name is the format: a member can be renamed freely, but changing the
        // string breaks the exchange with the other side.
        void Fields(auto& a_json)
        {
            a_json("value", value);
            a_json("diff", diff);
        }
    };

    std::string type;
    std::string label;
    std::vector<LevelValue> values; // One for each card level.
    // A vector may be declared on the type still being defined; a plain CardCharacInfo member
    // could not be, as it would contain itself without end.
    std::vector<CardCharacInfo> subInfos;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("label", label);
        a_json("values", values);
        a_json("subInfos", subInfos);
    }
};

// What leaving a level for the next one costs and gives.
struct UpgradeData {
    // The zeros make a default-built step free and without gain.
    uint32_t cardPiecesCost = 0;
    uint32_t xpGain = 0;
    uint32_t thunesCost = 0;

    void Fields(auto& a_json)
    {
        a_json("cardPiecesCost", cardPiecesCost);
        a_json("xpGain", xpGain);
        a_json("thunesCost", thunesCost);
    }
};

struct CardData {
    std::string name;
    std::string label;
    std::string desc;
    std::string category; // A hand holds one card of each.
    ECardType type = ECardType::Unit;
    EArchetype archetype = EArchetype::Tank;
    ERarity rarity = ERarity::Common;
    // Holds at most 255. Streams treat uint8_t as a character, so convert it to int before
    // printing it as a number.
    uint8_t incomeCost = 0; // gauge cells
    // Whole milliseconds, so 1500 stands for a second and a half.
    uint32_t cooldown = 0;  // ms
    std::string ghostVisual;
    float ghostRadius = 0.0f;
    uint8_t spawnCount = 0;
    std::string cardVisual;
    std::vector<CardCharacInfo> characInfos;
    std::vector<UpgradeData> upgradeData; // By level: its length is the highest level.
    bool hideInCollection = false;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        // The JSON name is longer than the member's.
        a_json("label", label);
        a_json("description", desc);
        a_json("category", category);
        a_json("type", type);
        a_json("archetype", archetype);
        a_json("rarity", rarity);
        a_json("incomeCost", incomeCost);
        a_json("cooldown", cooldown);
        a_json("ghostVisual", ghostVisual);
        a_json("ghostRadius", ghostRadius);
        a_json("spawnCount", spawnCount);
        a_json("cardVisual", cardVisual);
        // Here too the names differ: the infos travel as "infoJson".
        a_json("infoJson", characInfos);
        a_json("upgradeData", upgradeData);
        a_json("hideInCollection", hideInCollection);
    }
};

// A booster played from the match hand.
struct IngameBoosterRecord {
    std::string name;
    std::string label;
    std::string description;
    std::string type;
    EArchetype archetype = EArchetype::Tank;
    uint32_t cooldown = 0; // ms
    std::string ghostVisual;
    float ghostRadius = 0.0f;
    uint8_t spawnCount = 0;
    // A list, so that a price can have several parts, where CardData has a single incomeCost in
    // gauge cells.
    std::vector<TypedAmount> cost;
    std::string visual;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("description", description);
        a_json("type", type);
        a_json("archetype", archetype);
        a_json("cooldown", cooldown);
        a_json("ghostVisual", ghostVisual);
        a_json("ghostRadius", ghostRadius);
        a_json("spawnCount", spawnCount);
        a_json("cost", cost);
        a_json("visual", visual);
    }
};

// A booster of the inventory.
struct BoosterData {
    // InventoryManager's items keep a copy of this record, so a change made here later reaches
    // them only through another SetStaticData.
    std::string name;
    std::string label;
    std::string description;
    // SetStaticData gives this name to LoadUiSprite to get the item's sprite.
    std::string icon;
    bool isMatchBooster = false;
    std::vector<TypedAmount> cost;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("description", description);
        a_json("icon", icon);
        a_json("isMatchBooster", isMatchBooster);
        a_json("cost", cost);
    }
};

// Cards and the boosters of the match hand arrive together; inventory boosters have a response of
// their own below.
struct RetrieveGamedataCards_ResponseJson {
    std::vector<CardData> cards;
    std::vector<IngameBoosterRecord> ingameBoosters;

    void Fields(auto& a_json)
    {
        a_json("cards", cards);
        a_json("ingameBoosters", ingameBoosters);
    }
};

struct RetrieveGamedataBoosters_ResponseJson {
    std::vector<BoosterData> boosters;

    void Fields(auto& a_json) { a_json("boosters", boosters); }
};

struct CardPieceCount {
    std::string card;
    // Signed, unlike UpgradeData::cardPiecesCost. Compared directly, a count of -1 would be
    // converted to 4294967295 and pass as enough, so convert the cost first.
    int32_t count = 0;

    void Fields(auto& a_json)
    {
        a_json("card", card);
        a_json("count", count);
    }
};

// One hand as the server keeps it; UpdateHand sends its JSON text in the field "cards".
struct HandRecord {
    std::vector<std::string> cards;

    // The name "cards" occurs at two levels when a hand is sent: the request field, and this list
    // within its text.
    void Fields(auto& a_json) { a_json("cards", cards); }
};

} // namespace cb
