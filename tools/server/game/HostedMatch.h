// One match on the server, from its lobby to its results: who is connected, and what each must be told.
#pragma once

#include "engine/base/Value.h"
#include "tools/server/battle/Battle.h"
#include "tools/server/game/Gate.h"
#include "tools/server/game/MatchOverrides.h"
#include "tools/server/game/Opening.h"

#include <list>

namespace cb::server {

class HostedMatch {
public:
    // Throws std::invalid_argument for a set-up that cannot be played.
    HostedMatch(MatchId a_id, MatchSetup a_setup, const MatchOverrides& a_overrides, const BattleData& a_data,
                MatchLedger& a_ledger);

    void Poll();

    // Tells every client that the match cannot go on, and ends it without results.
    void Abort();

    // The battle is decided; the match may still be showing its results.
    bool IsOver() const { return m_phase >= EPhase::Ending; }
    bool CanBeRemoved() const { return m_phase == EPhase::Closed; }

    // The id of a person who still has a part in it.
    std::optional<uint8_t> PlayerOf(const std::string& a_guid) const;

    bool TakeSeat(Seat a_seat);
    std::optional<std::string> IssueToken(const std::string& a_guid, ETokenKind a_kind);
    void Forfeit(uint8_t a_player);

    Value Control(const std::string& a_command, uint8_t a_player, const Value& a_arguments);

private:
    enum class EPhase { Open, Lobby, Starting, Cinematic, InProgress, Ending, Finished, Closed };

    // The holder of one token.
    struct Viewer {
        enum class EStage { Absent, Authenticated, Synchronised, Described, Ready };

        Viewer(std::string a_guid, ETokenKind a_kind) : guid(std::move(a_guid)), kind(a_kind), gate(a_kind) {}

        std::string guid; // its own, or that of the player it watches
        ETokenKind kind;
        Gate gate;
        EStage stage = EStage::Absent;
        EPlayerOption debugOptions = EPlayerOption::None;
        std::optional<std::string> dismissal; // the text key of the error that it is sent in place of the match
    };

    // What a seat's person has done, and what the control interface has in store for them.
    struct Person {
        bool isPresent = false;
        bool wantsToSkip = false;
        bool hasForfeited = false;
        std::optional<SeatGains> gains;

        std::optional<EErrorID> nextSpawnError;
        bool ignoresNextSpawn = false;
        int connections = 0;
        int spawnRequests = 0;
        int spawnsAccepted = 0;
        int resumes = 0;
        int mapPings = 0;
        Vec2 lastSpawn{0};
    };

    // HostedMatch.cpp: the phases.
    int64_t Now() const;
    void CheckSeat(const Seat& a_seat) const;
    void Enter(EPhase a_phase);
    void Advance();
    void RunLobby();
    void BeginOpening();
    void BeginBattle();
    void Credit(uint8_t a_player);
    void WatchForDesertion();
    std::vector<uint8_t> People() const;
    uint8_t SeatOf(const Viewer& a_viewer) const;

    // HostedMatchViewers.cpp: what comes from the clients, and what goes to them.
    void Serve(Viewer& a_viewer);
    void Describe(Viewer& a_viewer);
    void Welcome(Viewer& a_viewer);
    void TellPhase(Viewer& a_viewer);
    void TellOptions(Viewer& a_viewer);
    void SendDebugViews(Viewer& a_viewer);
    void Deliver(const Outbox& a_outbox, Viewer& a_viewer);
    void DeliverOutbox();
    void UpdatePresence();
    void Dismiss(uint8_t a_player, const std::string& a_reasonKey);

    void Handle(Viewer& a_viewer, const cts_TimeSyncFinished&);
    void Handle(Viewer& a_viewer, const cts_Ready&);
    void Handle(Viewer& a_viewer, const cts_PlayerOption& a_message);
    void Handle(Viewer& a_viewer, const cts_DebugDrawColliders&);
    void Handle(Viewer& a_viewer, const cts_DebugDrawPathfindingGrid&);
    void Handle(Viewer& a_viewer, const cts_SpawnCard& a_request);

    // These are taken only from a player, never from a spectator.
    void Obey(uint8_t a_player, const cts_SkipCinematic&);
    void Obey(uint8_t a_player, const cts_Resume&);
    void Obey(uint8_t a_player, const cts_PingMapRequest& a_message);
    void Obey(uint8_t a_player, const cts_ClickEntity& a_message);
    void Obey(uint8_t a_player, const cts_Wipe&);

    // HostedMatchControl.cpp
    Value StateFor(uint8_t a_player) const;

    const MatchId m_id;
    MatchSetup m_setup;
    const MatchOverrides m_overrides;
    const BattleData& m_data;
    MatchLedger& m_ledger;
    const int64_t m_createdAt; // real ms
    std::array<uint8_t, 16> m_guid{};

    std::list<Viewer> m_viewers;
    std::map<std::string, Person> m_people; // by guid
    Outbox m_outbox;
    std::optional<Battle> m_battle; // from when the seats are settled
    std::optional<Opening> m_opening;

    EPhase m_phase = EPhase::Open;
    int64_t m_phaseSince = 0;
    int64_t m_nextTickAt = 0;
    int64_t m_lastAttendedAt = 0;
    std::optional<int64_t> m_firstReadyAt;
    std::optional<int64_t> m_allReadyAt;
};

} // namespace cb::server
