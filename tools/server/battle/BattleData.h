// The figures, maps and rules of battles, as the gamedata gives them. Distances are cells and times milliseconds.
#pragma once

#include "engine/base/Math.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cb::server {

// In the order of the numbers by which the wave widget knows them.
enum class EFighterArchetype : uint8_t { Tank, SingleDamage, MultiDamage, Control, Support, Summoner, Aerial, Swarm };

enum class ETargets { Ground, All, Buildings };

struct AttackType {
    int damage = 0;
    int healing = 0; // a healer tends wounded allies before it harms anyone
    int64_t interval = 0;
    float range = 0;
    float minRange = 0;
    float splash = 0;
    int64_t stun = 0;
    ETargets targets = ETargets::Ground;
    EDamageType hit = EDamageType::None;
    std::string shot; // empty for a blow that lands at once
    float shotSpeed = 0;
    float shotHeight = 0;
    std::string impact;
};

struct FighterType {
    struct Summon {
        const FighterType* fighter = nullptr;
        int count = 0;
        int64_t interval = 0;
    };

    // After walking for runUp, the fighter runs, and its next blow is harder.
    struct Charge {
        int64_t runUp = 0;
        float speedFactor = 1;
        float damageFactor = 1;
    };

    bool IsBuilding() const { return speed == 0; }

    std::string visual;
    uint16_t colliderId = 0;
    float size = 1;
    EFighterArchetype archetype{};
    int health = 0;
    float radius = 0;
    float speed = 0; // cells a second
    bool flying = false;
    int64_t lifetime = 0; // over which a tower crumbles; 0 for what lasts
    std::optional<AttackType> attack;
    std::optional<Summon> summon;
    std::optional<Charge> charge;
};

struct SpellType {
    int PulseCount() const { return pulse > 0 ? static_cast<int>(duration / pulse) : 1; }

    std::string visual;
    float radius = 0;
    int64_t delay = 0;
    int64_t duration = 0;
    int64_t pulse = 0;
    int damage = 0;
    int healing = 0;
    bool strongestOnly = false;
    float knockback = 0;
    float slow = 0; // the share of speed taken away
    int64_t stun = 0;
    int64_t rage = 0;
    float shake = 0;
    std::string shot; // thrown from the fort, during the delay
    std::string pulseEffect;
};

struct CardType {
    const FighterType* fighter = nullptr;
    int count = 1;
    std::optional<SpellType> spell;
};

struct BattleMap {
    std::string mapTemplate;
    std::vector<std::string> grid;
    Vec2 fort{0}; // of the left team
    std::vector<Vec2> outposts;
};

struct WaveType {
    int64_t after = 0;
    std::vector<std::pair<const FighterType*, int>> units;
    const FighterType* boss = nullptr; // the first of this type is larger and stronger
};

enum class EGoal { Conquer, Survive };

struct BattleRules {
    struct Hint {
        int64_t at = 0;
        std::string text;
    };

    EGoal goal = EGoal::Conquer;
    int64_t duration = 0; // 0 is no limit
    int64_t overtime = 0;
    int64_t doubleIncomeFor = 0; // before the end of the duration
    int startIncome = 0;
    float incomeRate = 0; // units a second
    float homeHealth = 1; // factors on the buildings of the left and the right team
    float enemyHealth = 1;
    bool briefing = false;
    bool passiveBots = false;
    bool cooldowns = true;
    std::vector<Hint> hints;
    std::vector<WaveType> waves;
};

// Its records point at each other, so it stays where it was made.
struct BattleData {
    // Throws for a file that is missing or makes no sense.
    explicit BattleData(const std::filesystem::path& a_gamedataFolder);
    BattleData(const BattleData&) = delete;

    // The factor on health, damage and healing.
    float StrengthAt(int a_level) const { return 1 + levelGrowth * static_cast<float>(a_level); }

    // Each throws std::invalid_argument for an unknown name.
    const FighterType& GetFighter(const std::string& a_name) const;
    const CardType& GetCard(const std::string& a_name) const;
    const BattleMap& GetMap(const std::string& a_name) const;
    const BattleRules& GetRules(const std::string& a_name) const;

    // Every entity template that a battle may name, once.
    std::vector<std::string> VisualNames() const;

    float levelGrowth = 0;
    std::map<std::string, FighterType> fighters;
    std::map<std::string, CardType> cards;
    std::map<std::string, BattleMap> maps;
    std::map<std::string, BattleRules> rules;
};

} // namespace cb::server
