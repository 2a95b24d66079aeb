// The link between the books and the game server: seats people and bots, and pays out the results.
#pragma once

#include "tools/server/game/GameHost.h"
#include "tools/server/rules/MatchRules.h"

namespace cb::server {

class Player;
struct Services;

// A match as it was asked for.
struct MatchOrder {
    const MatchRules* match = nullptr;
    const StepRules* step = nullptr; // of a story match
    bool isRanked = false;
    std::vector<std::string> boosters; // switched on for a story match
    int64_t openFor = 0;               // ms during which others may join
};

// The accounts of each team.
using Lineup = std::vector<std::vector<std::string>>;

class Matches final : private MatchLedger {
public:
    Matches(Services& a_services, const std::filesystem::path& a_gamedataFolder);

    GameHost& Host() { return m_host; }
    bool IsRunning(MatchId a_match) const { return m_orders.contains(a_match); }

    // Bots take the seats that are left.
    MatchId Start(const MatchOrder& a_order, const Lineup& a_lineup);
    bool Join(MatchId a_match, const std::string& a_guid, uint8_t a_team);

    // Sends a player, and those who watch the player's group, into the match.
    void Summon(MatchId a_match, const std::string& a_guid, const std::string& a_matchmakingGuid);
    // Sends a spectator into the player's match, if there is one.
    void SummonSpectator(const std::string& a_spectator, const std::string& a_watched);

    // Enters a result in the books.
    SeatGains Settle(const MatchOrder& a_order, const SeatResult& a_result);

private:
    bool SpendBooster(const std::string& a_guid, const std::string& a_booster) override;
    SeatGains CreditResult(MatchId a_match, const MatchSetup& a_setup, const SeatResult& a_result) override;
    void OnMatchClosed(MatchId a_match) override { m_orders.erase(a_match); }

    int SettleLeague(Player& a_player, const MatchRules& a_match, EOutcome a_outcome, Rewards& a_rewards);

    Services& m_services;
    std::map<MatchId, MatchOrder> m_orders;
    GameHost m_host;
};

} // namespace cb::server
