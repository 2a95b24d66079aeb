// One battle under its rules: income and cards, score and clock, and the verdict. It never touches a socket.
#pragma once

#include "gamelink/protocol/ClientMessages.h"
#include "gamelink/protocol/MatchFlowMessages.h"
#include "tools/server/battle/Bot.h"
#include "tools/server/battle/Waves.h"
#include "tools/server/game/MatchSetup.h"

#include <functional>
#include <variant>

namespace cb::server {

class Battle {
public:
    static constexpr int32_t kStar = 100;

    struct Verdict {
        std::optional<uint8_t> winner; // none for a draw
        std::optional<uint8_t> fallenFort;
        int64_t duration = 0;
    };

    // A player's id is the position of its seat, so those of team 0 must come first.
    Battle(const BattleData& a_data, const MatchSetup& a_setup, BattleRules a_rules, std::vector<std::string> a_visuals,
           uint32_t a_seed, Outbox& a_outbox);
    Battle(const Battle&) = delete;

    // To be called for every tick of the match, in order; before the start and after the end it only keeps the time.
    void Tick(int64_t a_now);
    void Start();
    bool IsRunning() const { return m_startedAt && !m_verdict; }

    // Checks a request, and carries it out if it holds: gives the entities made, or the reason for refusing.
    // a_payBooster is asked last of all, and only for a booster.
    std::variant<std::vector<EntityId>, EErrorID> Play(uint8_t a_player, const cts_SpawnCard& a_request,
                                                       const std::function<bool()>& a_payBooster);
    void Rally(uint8_t a_player, EntityId a_building);

    // Brings a client that knows nothing of the field up to date.
    void Recap(Outbox& a_outbox) const;

    void End(std::optional<uint8_t> a_winner);
    const std::optional<Verdict>& GetVerdict() const { return m_verdict; }
    int32_t ScoreOf(uint8_t a_team) const { return m_scores.at(a_team); }
    std::vector<stc_PlayerSummary::BonusScoreData> BonusesOf(uint8_t a_team) const;

    const BattleRules& Rules() const { return m_rules; }
    const Arena& Field() const { return m_arena; }
    const Zones& DeployZones() const { return m_zones; }
    const std::vector<std::string>& Visuals() const { return m_feed.Visuals(); }
    const Commander& CommanderOf(uint8_t a_player) const { return m_commanders.at(a_player); }

    // For tests and the developer tools.
    void LetBotPlay(uint8_t a_player, int a_difficulty);
    void SetIncome(uint8_t a_player, int a_income, std::optional<float> a_factor);
    void Conjure(const CardType& a_card, uint8_t a_team, Vec2 a_position);
    void WipeTroops();
    void StartOvertime();
    // Leaves the team nowhere to deploy.
    void CloseZones(uint8_t a_team);

private:
    // Battle.cpp
    Allegiance SideOf(uint8_t a_team) const;
    void SeatCommanders();
    void RaiseBuildings();
    void RunClock();
    void TellPace(Outbox& a_outbox) const;
    void TellScores(Outbox& a_outbox) const;
    void TellTimer(Outbox& a_outbox) const;
    void Mourn(const Fighter& a_fallen);
    void Judge();
    std::optional<uint8_t> Leader() const;
    std::vector<const Fighter*> StrongholdsOf(uint8_t a_team) const;

    // BattleCards.cpp
    void GrowIncome();
    void TellIncome(const Commander& a_commander, Outbox& a_outbox) const;
    void RunBots();
    std::optional<EErrorID> CheckPlaces(const Commander::Slot& a_slot, const std::vector<Vec2>& a_places) const;
    std::vector<EntityId> Deploy(const CardType& a_card, const Allegiance& a_side, const std::vector<Vec2>& a_places);

    const BattleData& m_data;
    const MatchSetup& m_setup;
    const BattleMap& m_map;
    const BattleRules m_rules;
    Outbox& m_outbox;
    WorldFeed m_feed;
    Arena m_arena;
    Zones m_zones;
    Waves m_waves;
    std::mt19937 m_random;
    std::vector<Commander> m_commanders;
    std::map<uint8_t, Bot> m_bots;

    std::array<int32_t, 2> m_scores{};
    float m_incomeBoost = 0;
    std::optional<int64_t> m_startedAt;
    std::optional<int64_t> m_endsAt;
    bool m_isOvertime = false;
    std::optional<Verdict> m_verdict;
};

} // namespace cb::server
