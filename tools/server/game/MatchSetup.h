// What the accounts side of the server says about a match before it starts, and learns when it ends.
#pragma once

#include "gamelink/protocol/PlayerMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cb::server {

using MatchId = uint32_t;

struct SeatCard {
    std::string name;
    uint8_t level = 0; // 0 is the first level
    uint8_t incomeCost = 0;
    uint32_t cooldown = 0; // ms
};

// One player of a match, a person or a bot.
struct Seat {
    std::string guid; // a bot has one too, of no account
    std::string nickname;
    uint32_t xp = 0;
    std::string frame;
    std::string portrait;
    std::string clanGuid;
    std::string clanName;
    stc_UpdatePlayerInfo::Blazon blazon;
    uint8_t team = 0; // 0 holds the left of the map, 1 the right
    std::vector<SeatCard> hand;
    std::optional<int> botDifficulty; // from 0 (a beginner beats it) to 4; none for a person
};

struct MatchSetup {
    std::string matchName;  // its name in the match catalogue
    std::string gameMode;   // the mode whose hands are played
    std::string map;        // a name of battle-maps
    std::string rules;      // a name of battle-rules
    uint8_t mapLayer = 0;   // chooses the map's dialogue and extra scenery
    uint8_t enemyLevel = 0; // of the waves, and of the buildings of a team without seats
    bool hasLobby = true;
    std::vector<std::string> boosters;
    std::vector<Seat> seats; // up to four a team
    int64_t openFor = 0;     // ms during which people may still take the bots' seats
};

enum class EOutcome { Win, Draw, Defeat };

struct SeatResult {
    std::string guid;
    EOutcome outcome = EOutcome::Defeat;
    bool abandoned = false; // left before the end and never came back
    int32_t score = 0;      // bonuses included; 100, 200 and 300 are the three stars
    int64_t duration = 0;   // ms
    uint32_t spawnedUnits = 0;
    uint32_t killedUnits = 0;
    uint32_t killedBuildings = 0;
};

// What the results screen shows as earned.
struct SeatGains {
    uint16_t xp = 0;
    uint16_t thune = 0;
    uint16_t ticket = 0;
    int16_t tchotcho = 0;
};

// The books, as a match needs them.
class MatchLedger {
public:
    virtual ~MatchLedger() = default;

    // Takes one use of a booster from the account's stock, or else its price. False when it can pay neither.
    virtual bool SpendBooster(const std::string& a_guid, const std::string& a_booster) = 0;

    // Called once for each person of a match, before that person is shown the results.
    virtual SeatGains CreditResult(MatchId a_match, const MatchSetup& a_setup, const SeatResult& a_result) = 0;

    // The match is over and takes no more tokens.
    virtual void OnMatchClosed(MatchId a_match) = 0;
};

} // namespace cb::server
