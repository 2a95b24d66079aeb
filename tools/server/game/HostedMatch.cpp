/*
 * Runs a match as a chain of phases, driven by repeated calls to Poll. Each call takes in what the
 * clients sent, refreshes who is present, ticks the battle up to the match clock, and lets Advance
 * decide whether the phase changes. Messages meant for several clients gather in m_outbox and
 * leave in DeliverOutbox. A player number is an index into m_setup.seats, so the seats are sorted
 * before any number is handed out, and their order never changes afterwards.
 */
#include "tools/server/game/HostedMatch.h"

#include "engine/base/Time.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "tools/server/battle/Announcements.h"
#include "tools/server/game/MatchReports.h"

#include <sodium.h>

namespace cb::server {
namespace {

// The clock starts well above 0, which several messages read as "now" or "never".
constexpr int64_t kClockStart = 60'000;

constexpr size_t kLargestTeam = 4;
constexpr int kStandInDifficulty = 2;
// Any value but 0 will do for BeginOpening, which takes a nonzero layer as the sign that there is
// a briefing.
constexpr uint8_t kTutorialLayer = 1;

constexpr int64_t kLongestLobbyWait = 20'000;
constexpr int64_t kStartingTime = 1000;
constexpr int64_t kEndingTime = 2000; // for the last building to fall and its star to fly
constexpr int64_t kDesertionTime = 90'000;

// A client that loses its connection loses the summaries that it has not yet read.
constexpr int64_t kResultsTime = 60'000;

// Compared with the time of a tick, not with the clock, so the views go out on ticks whose time is
// a multiple of 200.
constexpr int64_t kDebugViewInterval = 200;

// Rounds to the nearest millisecond: 1.2346 s gives 1235, where a plain cast would give 1234.
int64_t Milliseconds(double a_seconds)
{
    return std::llround(a_seconds * 1000);
}

BattleRules Overridden(BattleRules a_rules, const MatchOverrides& a_overrides)
{
    if (a_overrides.duration) {
        a_rules.duration = Milliseconds(*a_overrides.duration);
        // Keeps the double income within the second half of a shortened battle: with a duration of
        // 60 s it lasts 30 s at most.
        a_rules.doubleIncomeFor = std::min(a_rules.doubleIncomeFor, a_rules.duration / 2);
    }
    if (a_overrides.overtime)
        a_rules.overtime = Milliseconds(*a_overrides.overtime);
    // An override can switch passive bots on but not off, and cooldowns off but not on; left
    // alone, both keep what the rules say.
    a_rules.passiveBots |= a_overrides.passiveBots;
    a_rules.cooldowns &= a_overrides.cooldowns;
    return a_rules;
}

} // namespace

HostedMatch::HostedMatch(MatchId a_id, MatchSetup a_setup, const MatchOverrides& a_overrides, const BattleData& a_data,
                         MatchLedger& a_ledger)
    : m_id(a_id), m_setup(std::move(a_setup)), m_overrides(a_overrides), m_data(a_data), m_ledger(a_ledger),
      m_createdAt(Time::RealMilliseconds()), m_phaseSince(kClockStart), m_lastAttendedAt(kClockStart)
{
    m_setup.map = a_overrides.map.value_or(m_setup.map);
    m_setup.rules = a_overrides.rules.value_or(m_setup.rules);
    m_setup.hasLobby = a_overrides.lobby.value_or(m_setup.hasLobby);
    // The result is dropped. This lookup and those of the cards are made for their check alone,
    // before anything is built on the names.
    m_data.GetMap(m_setup.map);
    if (m_data.GetRules(m_setup.rules).briefing)
        m_setup.mapLayer = kTutorialLayer;
    for (const std::string& booster : m_setup.boosters)
        m_data.GetCard(booster);

    // People are entered one by one, so CheckSeat compares each seat with the people before it,
    // which is how a repeated person is found. Bots are never entered in m_people.
    for (const Seat& seat : m_setup.seats) {
        CheckSeat(seat);
        if (static_cast<size_t>(std::ranges::count(m_setup.seats, seat.team, &Seat::team)) > kLargestTeam)
            throw std::invalid_argument("A team has too many seats");
        if (!seat.botDifficulty)
            m_people[seat.guid];
    }
    // Seats given as teams 1, 0, 1, 0 become 0, 0, 1, 1, and each team keeps its own order. From
    // here on an index is a player number.
    std::ranges::stable_sort(m_setup.seats, {}, &Seat::team);
    randombytes_buf(m_guid.data(), m_guid.size());
    // If every seat already has a person, or openFor is 0, the battle is made and the lobby
    // entered before the constructor returns.
    Advance();
}

// Must run before the seat's person is added to m_people, or the person would be taken for a
// duplicate of themselves.
void HostedMatch::CheckSeat(const Seat& a_seat) const
{
    if (a_seat.team > 1 || m_people.contains(a_seat.guid))
        throw std::invalid_argument("A seat needs team 0 or 1, and a person of its own");
    for (const SeatCard& card : a_seat.hand)
        m_data.GetCard(card.name);
}

// Starts at kClockStart when the match is made and keeps pace with real time: 1.5 s later it reads
// 61,500.
int64_t HostedMatch::Now() const
{
    return kClockStart + Time::RealMilliseconds() - m_createdAt;
}

// Gives nothing for a bot, a stranger, or a person who has forfeited.
std::optional<uint8_t> HostedMatch::PlayerOf(const std::string& a_guid) const
{
    const auto person = m_people.find(a_guid);
    if (person == m_people.end() || person->second.hasForfeited)
        return std::nullopt;
    return static_cast<uint8_t>(std::ranges::find(m_setup.seats, a_guid, &Seat::guid) - m_setup.seats.begin());
}

// Unlike PlayerOf, this still works after a forfeit, which Dismiss and Deliver rely on. The search
// cannot miss, because IssueToken makes viewers only for seated people and TakeSeat replaces only
// bots.
uint8_t HostedMatch::SeatOf(const Viewer& a_viewer) const
{
    return static_cast<uint8_t>(std::ranges::find(m_setup.seats, a_viewer.guid, &Seat::guid) - m_setup.seats.begin());
}

std::vector<uint8_t> HostedMatch::People() const
{
    std::vector<uint8_t> players;
    for (const Seat& seat : m_setup.seats) {
        if (const auto player = PlayerOf(seat.guid))
            players.push_back(*player);
    }
    return players;
}

bool HostedMatch::TakeSeat(Seat a_seat)
{
    if (m_phase != EPhase::Open || m_people.contains(a_seat.guid))
        return false;
    CheckSeat(a_seat);

    // Pairs compare from the left and false sorts first: bots come before people, and among bots
    // those on the wanted team come first. Someone who asks for team 1 when only team 0 has a bot
    // therefore gets a seat on team 0.
    const auto rank = [&](const Seat& a_other) {
        return std::pair(!a_other.botDifficulty, a_other.team != a_seat.team);
    };
    const auto seat = std::ranges::min_element(m_setup.seats, {}, rank);
    if (seat == m_setup.seats.end() || !seat->botDifficulty)
        return false;

    // The newcomer takes the team of the seat, not the reverse, so the seats stay sorted and
    // nobody's number shifts.
    a_seat.team = seat->team;
    a_seat.botDifficulty.reset();
    m_people[a_seat.guid];
    *seat = std::move(a_seat);
    return true;
}

std::optional<std::string> HostedMatch::IssueToken(const std::string& a_guid, ETokenKind a_kind)
{
    if (!PlayerOf(a_guid))
        return std::nullopt;

    // A player has one token at a time. Spectators cannot be told apart, so each gets a port of its own.
    if (a_kind == ETokenKind::Player)
        m_viewers.remove_if([&](const Viewer& a_viewer) { return a_viewer.kind == a_kind && a_viewer.guid == a_guid; });
    // Each viewer is built in place and never moves, since m_viewers is a list. Removing one above
    // destroys its gate, and the old token with it.
    Gate& gate = m_viewers.emplace_back(a_guid, a_kind).gate;
    if (m_overrides.relayPort && a_kind == ETokenKind::Player)
        gate.NameInToken(*m_overrides.relayPort);
    return gate.Token().ToText();
}

void HostedMatch::Poll()
{
    for (Viewer& viewer : m_viewers)
        Serve(viewer);
    // Comes after the viewers are served, as it reads their stages, and before Advance, which
    // waits on presence in the lobby and the cinematic.
    UpdatePresence();

    // After a stall the missed ticks run one after another, each with its own time. They run
    // whenever a battle exists, so also in the lobby and after the verdict.
    for (; m_battle && m_nextTickAt <= Now(); m_nextTickAt += kTickDuration) {
        m_battle->Tick(m_nextTickAt);
        if (m_nextTickAt % kDebugViewInterval == 0) {
            for (Viewer& viewer : m_viewers)
                SendDebugViews(viewer);
        }
    }
    Advance();

    DeliverOutbox();
    for (Viewer& viewer : m_viewers)
        viewer.gate.Flush();
}

void HostedMatch::Enter(EPhase a_phase)
{
    m_phase = a_phase;
    m_phaseSince = Now();
    // What was queued during the old phase must reach the clients before they hear of the new one.
    DeliverOutbox();
    for (Viewer& viewer : m_viewers) {
        if (viewer.stage == Viewer::EStage::Ready)
            TellPhase(viewer);
    }
}

void HostedMatch::Advance()
{
    const int64_t elapsed = Now() - m_phaseSince;
    if (m_battle && !IsOver()) {
        WatchForDesertion();
        // Checked ahead of the phases, so a battle that is decided while still in the lobby or the
        // cinematic also goes to its ending. Those who forfeited are no longer among People, and
        // are not credited a second time.
        if (m_battle->GetVerdict()) {
            Enter(EPhase::Ending);
            for (const uint8_t player : People())
                Credit(player);
            m_ledger.OnMatchClosed(m_id);
            return;
        }
    }

    switch (m_phase) {
    case EPhase::Open:
        if (elapsed >= m_setup.openFor || m_people.size() == m_setup.seats.size()) {
            std::mt19937 random(randombytes_random());
            std::vector<std::string> visuals = m_data.VisualNames();
            if (m_overrides.shuffleVisualIds)
                std::ranges::shuffle(visuals, random);
            m_battle.emplace(m_data, m_setup, Overridden(m_data.GetRules(m_setup.rules), m_overrides), visuals,
                             random(), m_outbox);
            m_lastAttendedAt = Now();
            // Rounds down to a whole tick: were a tick 50 ms, 60,123 would become 60,100. The
            // modulo for the debug views in Poll counts on this.
            m_nextTickAt = Now() / kTickDuration * kTickDuration;
            Enter(EPhase::Lobby);
        }
        break;
    case EPhase::Lobby:
        RunLobby();
        break;
    case EPhase::Starting:
        if (elapsed >= (m_setup.hasLobby ? kStartingTime : 0))
            BeginOpening();
        break;
    case EPhase::Cinematic:
        if (m_opening->ShouldAllowResume(Now()))
            m_outbox.Send(stc_WaitForResume{}, Audience::Player(People().at(0)));
        // An absent person counts as having agreed, so a lost connection cannot hold up the
        // others.
        if (m_opening->IsOver(Now()) || std::ranges::all_of(m_people, [](const auto& a_entry) {
                return a_entry.second.wantsToSkip || !a_entry.second.isPresent;
            }))
            BeginBattle();
        break;
    case EPhase::Ending:
        if (elapsed >= kEndingTime)
            Enter(EPhase::Finished);
        break;
    case EPhase::Finished:
        // Set without Enter, as there is nothing left to tell; CanBeRemoved now holds.
        if (elapsed >= kResultsTime)
            m_phase = EPhase::Closed;
        break;
    // The verdict above is Advance's only way out of this phase.
    case EPhase::InProgress:
    case EPhase::Closed:
        break;
    }
}

// Two marks, each set once and not cleared if someone leaves again. With a lobby of 5 s, a first
// person at 61,000 and a second at 64,000, the match starts at 69,000. If the second never comes,
// the wait gives up at 81,000 and the match starts at 86,000.
void HostedMatch::RunLobby()
{
    const auto isPresent = [this](uint8_t a_player) { return m_people.at(m_setup.seats[a_player].guid).isPresent; };
    if (!m_firstReadyAt && std::ranges::any_of(People(), isPresent))
        m_firstReadyAt = Now();
    if (!m_firstReadyAt)
        return;
    if (!m_allReadyAt && (std::ranges::all_of(People(), isPresent) || Now() - *m_firstReadyAt >= kLongestLobbyWait))
        m_allReadyAt = Now();
    if (m_allReadyAt && Now() - *m_allReadyAt >= (m_setup.hasLobby ? Milliseconds(m_overrides.lobbySeconds) : 0))
        Enter(EPhase::Starting);
}

void HostedMatch::BeginOpening()
{
    if (!m_overrides.cinematic) {
        BeginBattle();
        return;
    }
    // A dialogue goes at its reader's pace, which several people cannot share.
    const bool hasBriefing = m_setup.mapLayer != 0 && People().size() == 1;
    m_opening.emplace(hasBriefing ? Opening::EKind::Briefing : Opening::EKind::Sweep, Now());
    Enter(EPhase::Cinematic);
}

void HostedMatch::BeginBattle()
{
    // Sends out the queue and the new state first, so whatever Start queues follows them.
    Enter(EPhase::InProgress);
    m_battle->Start();
}

void HostedMatch::WatchForDesertion()
{
    if (std::ranges::any_of(m_people, [](const auto& a_entry) { return a_entry.second.isPresent; }))
        m_lastAttendedAt = Now();
    if (Now() - m_lastAttendedAt >= kDesertionTime) {
        // People returns a copy, so the forfeits can change who belongs to it while the loop runs.
        // Afterwards it is empty, and the battle ends without a winner.
        for (const uint8_t player : People())
            Forfeit(player);
    }
    if (People().empty())
        m_battle->End(std::nullopt);
}

void HostedMatch::Forfeit(uint8_t a_player)
{
    const Seat& seat = m_setup.seats.at(a_player);
    Person& person = m_people.at(seat.guid);
    person.hasForfeited = true;
    // Puts the leaver's viewers back to Absent, so the announcement queued next reaches only those
    // who remain.
    Dismiss(a_player, "KEY_BATTLE_ERROR_FORFEITED");
    m_outbox.Send(Announcement("KEY_BATTLE_PLAYER_LEFT"));
    m_ledger.CreditResult(m_id, m_setup, {.guid = seat.guid, .outcome = EOutcome::Defeat, .abandoned = true});

    // The others are not left a player short.
    if (m_battle)
        m_battle->LetBotPlay(a_player, kStandInDifficulty);
}

// Someone who is away at the verdict is marked as having abandoned the match, even on the winning
// side. The gains are kept for the summary that TellPhase sends once the match is finished.
void HostedMatch::Credit(uint8_t a_player)
{
    SeatResult result = ResultOf(m_setup, *m_battle, a_player);
    Person& person = m_people.at(result.guid);
    result.abandoned = !person.isPresent;
    person.gains = m_ledger.CreditResult(m_id, m_setup, result);
}

void HostedMatch::Abort()
{
    // Read before the phase changes: a match that had its verdict has already been reported as
    // closed in Advance.
    const bool wasOver = IsOver();
    // Not through Enter, which would have TellPhase summarise a battle that is about to be
    // destroyed.
    m_phase = EPhase::Finished;
    m_phaseSince = Now();
    m_battle.reset();
    m_outbox.letters.clear();
    for (size_t player = 0; player < m_setup.seats.size(); ++player)
        Dismiss(static_cast<uint8_t>(player), "KEY_BATTLE_ERROR_INTERRUPTED");
    if (!wasOver)
        m_ledger.OnMatchClosed(m_id);
}

} // namespace cb::server
