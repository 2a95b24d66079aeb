// The game server: runs the matches and hands out the tokens that open them. One thread does everything.
#pragma once

#include "tools/server/game/MatchSetup.h"

#include <filesystem>
#include <map>
#include <memory>

namespace cb {
class Value;
}

namespace cb::server {

struct BattleData;
class HostedMatch;
struct MatchOverrides;

// What the card screens say of a card or booster at one level. A figure that does not apply is 0.
struct CardFigures {
    int health = 0;
    int damage = 0;
    int healing = 0;
    float attackInterval = 0; // s
    float range = 0;          // cells
    float areaRadius = 0;     // cells
    float speed = 0;          // cells a second
    float duration = 0;       // s: of a spell, or a tower's life
};

class GameHost {
public:
    // Reads the packed battle-*.json files of the folder; throws when one is missing or wrong.
    GameHost(const std::filesystem::path& a_gamedataFolder, MatchLedger& a_ledger);
    ~GameHost();

    // Serves the sockets and runs the ticks that are due. To be called about every 4 ms.
    void Poll();

    // Throws std::invalid_argument for an unknown map, rules, card or booster, or seats that do not fit.
    // A person who still sits in an earlier match forfeits it.
    MatchId CreateMatch(MatchSetup a_setup);

    // Gives a person a bot's seat, on the wanted team if it has one, while the match is still open.
    bool TakeSeat(MatchId a_match, Seat a_seat);

    // The game token, as base64 text; none when the match is over or the person has no seat in it.
    std::optional<std::string> IssueToken(MatchId a_match, const std::string& a_guid);
    std::optional<std::string> IssueSpectatorToken(MatchId a_match, const std::string& a_watchedGuid);

    // The unfinished match in which a person sits.
    std::optional<MatchId> FindMatchOf(const std::string& a_guid) const;

    CardFigures FiguresOf(const std::string& a_card, int a_level) const;

    // A command of the control interface, as docs/protocol.md lists them, for the match of the account a_guid.
    // Throws std::invalid_argument for a command that is unknown or cannot be carried out.
    Value Control(const std::string& a_command, const std::string& a_guid, const Value& a_arguments);

private:
    // Null for one that is over.
    HostedMatch* FindMatch(MatchId a_match) const;
    void LeaveOtherMatches(const std::string& a_guid, MatchId a_kept);

    std::unique_ptr<BattleData> m_data;
    std::unique_ptr<MatchOverrides> m_overrides;
    MatchLedger& m_ledger;
    std::map<MatchId, std::unique_ptr<HostedMatch>> m_matches;
    MatchId m_lastMatchId = 0;
};

} // namespace cb::server
