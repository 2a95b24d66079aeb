// The server's messages that carry a match from its lobby to its results. Times are server milliseconds.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "gamelink/protocol/Wire.h"

namespace cb {

// Fields lists nothing, so the whole packet is the opcode byte.
struct stc_WaitForReady : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 162;
    void Fields(auto&) {}
};

struct stc_WaitForResume : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 31;
    void Fields(auto&) {}
};

struct stc_MatchStateUpdate : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 1;
    EMatchState state{};
    uint64_t time = 0;
    // Varint keeps a reference to time, which lets this one list fill the field on reading and
    // look at it on writing. A time of 300 takes two bytes, ac 02.
    void Fields(auto& a_wire) { a_wire(state, Varint(time)); }
};

struct stc_OptionUpdate : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 82;
    EPlayerOption options{};
    void Fields(auto& a_wire) { a_wire(options); }
};

struct stc_SkipCinematicStatus : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 225;
    std::string skippedByPlayerGuid;
    void Fields(auto& a_wire) { a_wire(skippedByPlayerGuid); }
};

struct stc_UpdateTeamScore : ServerToClientInfo {
    struct TeamScore {
        uint8_t teamIndex = 0;
        int32_t newScore = 0;
        // The score is bare, so it takes four bytes whatever its value, and an entry is five bytes
        // long.
        void Fields(auto& a_wire) { a_wire(teamIndex, newScore); }
    };

    static constexpr uint8_t kOpcode = 200;
    std::vector<TeamScore> newTeamScores;
    void Fields(auto& a_wire) { a_wire(List8(newTeamScores)); }
};

struct stc_MatchSummary : ServerToClientInfo {
    struct PlayerStats {
        uint8_t playerIndex = 0;
        std::string nickname;
        uint32_t totalXp = 0;
        uint32_t spawnedUnitsCount = 0;
        uint32_t killedUnitsCount = 0;
        uint32_t killedBuildingsCount = 0;
        uint8_t team = 0;
        void Fields(auto& a_wire)
        {
            // The order here is the wire layout, so both ends must change together. An entry takes
            // at least seven bytes: two bare bytes, an empty nickname's count and four one-byte
            // varints. The reader uses that minimum to refuse a count the remaining bytes cannot
            // hold: 10 entries need at least 70.
            a_wire(playerIndex, nickname, Varint(totalXp), Varint(spawnedUnitsCount), Varint(killedUnitsCount),
                   Varint(killedBuildingsCount), team);
        }
    };

    static constexpr uint8_t kOpcode = 221;
    uint64_t matchDuration = 0;
    std::vector<PlayerStats> playerStatsArray;
    // Ids of one byte stay raw in the list; only uint32_t items turn into varints.
    std::vector<uint8_t> teamRanks; // team ids, best first
    void Fields(auto& a_wire) { a_wire(Varint(matchDuration), List8(playerStatsArray), List8(teamRanks)); }
};

struct stc_PlayerSummary : ServerToClientInfo {
    struct BonusScoreData {
        std::string type;
        uint16_t points = 0;
        void Fields(auto& a_wire) { a_wire(type, points); }
    };

    static constexpr uint8_t kOpcode = 2;
    uint16_t xp = 0;
    uint16_t dose = 0;
    // Signed but bare, so it travels as two bytes of two's complement, without zig-zag: -1 is ff
    // ff.
    int16_t tchotcho = 0;
    uint16_t thune = 0;
    uint16_t ticket = 0;
    std::vector<BonusScoreData> endGameBonusScore;
    uint8_t rank = 0;
    int32_t teamScore = 0;
    int32_t playerScore = 0;
    // Narrower than the duration in stc_MatchSummary. The varint looks the same for equal values,
    // but the reader accepts at most five bytes here.
    uint32_t matchDuration = 0;
    uint32_t spawnedUnitsCount = 0;
    uint32_t killedUnitsCount = 0;
    uint32_t killedBuildingsCount = 0;
    uint8_t endAnimValue = 0;   // 0 win, 1 draw, 2 defeat, 3 game over
    std::string endAnimMessage; // a text key
    void Fields(auto& a_wire)
    {
        a_wire(xp, dose, tchotcho, thune, ticket, List8(endGameBonusScore), rank, teamScore, playerScore,
               Varint(matchDuration), Varint(spawnedUnitsCount), Varint(killedUnitsCount), Varint(killedBuildingsCount),
               endAnimValue, endAnimMessage);
    }
};

} // namespace cb
