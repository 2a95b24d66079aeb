// What a match hears from its clients, and what it tells each of them.
#include "tools/server/game/HostedMatch.h"

#include "gamelink/protocol/Messages.h"
#include "gamelink/protocol/WireReader.h"
#include "tools/server/game/DebugViews.h"
#include "tools/server/game/MatchReports.h"

#include <utility>

namespace cb::server {

// Moves a viewer up its stages, one at a time: Authenticated on joining, Synchronised once its
// clock is set, Described when it has the match data, Ready after its answer. Leaving drops it to
// Absent, and a new connection climbs from the start.
void HostedMatch::Serve(Viewer& a_viewer)
{
    for (const Gate::Event& event : a_viewer.gate.Poll(Now())) {
        if (event.type == Gate::Event::EType::Left) {
            a_viewer.stage = Viewer::EStage::Absent;
        } else if (event.type == Gate::Event::EType::Joined) {
            a_viewer.stage = Viewer::EStage::Authenticated;
            // Adds 1 for a player and 0 for a spectator.
            m_people.at(a_viewer.guid).connections += a_viewer.kind == ETokenKind::Player;
            // A client that comes back after its dismissal is told again, and as its packets are
            // passed over below, it gets no further.
            if (a_viewer.dismissal)
                a_viewer.gate.Send(stc_FatalError{.error = *a_viewer.dismissal});
        } else if (!a_viewer.dismissal) {
            // The messages that the client never builds have no handler, and are passed over.
            ClientMessages::Visit(event.packet.front(), [&]<class Message>() {
                // Until the viewer is Described, only the end of the time sync gets through. The
                // handlers use m_battle unchecked, and this is what allows it: a viewer is
                // Described only once a battle exists, and Abort, which destroys the battle,
                // dismisses every viewer.
                const std::optional<Message> message = TryDecodePacket<Message>(event.packet);
                if (!message ||
                    (a_viewer.stage < Viewer::EStage::Described && !std::same_as<Message, cts_TimeSyncFinished>))
                    return;
                // Chosen at compile time by which overload exists. The 0 in the second test only
                // stands for some player and is never used in a call.
                if constexpr (requires { this->Handle(a_viewer, *message); })
                    Handle(a_viewer, *message);
                else if constexpr (requires { this->Obey(0, *message); }) {
                    if (a_viewer.kind == ETokenKind::Player)
                        Obey(SeatOf(a_viewer), *message);
                }
            });
        }
    }

    // The description lists the players, so it has to wait until the seats are settled.
    if (a_viewer.stage == Viewer::EStage::Synchronised && m_battle)
        Describe(a_viewer);
}

void HostedMatch::Describe(Viewer& a_viewer)
{
    a_viewer.stage = Viewer::EStage::Described;
    const uint8_t player = SeatOf(a_viewer);
    // Written from the side of the viewer's team, so two viewers of one match may get different
    // descriptions, but both carry the same m_guid.
    stc_MatchData description = DescribeMatch(m_data, m_setup, *m_battle, m_setup.seats[player].team);
    description.guid = m_guid;

    // An outbox of its own, as only this viewer needs the letters; m_outbox would send them to
    // everyone who is Ready.
    Outbox outbox;
    outbox.Send(description);
    DescribePlayers(m_setup, outbox);
    if (a_viewer.kind == ETokenKind::Spectator)
        outbox.Send(stc_SpectatePlayer{.playerIndex = player});
    // Comes last: the client answers with cts_Ready, and Welcome takes over from there.
    outbox.Send(stc_WaitForReady{});
    Deliver(outbox, a_viewer);
}

void HostedMatch::Welcome(Viewer& a_viewer)
{
    // What is still in the outbox is already part of the recap.
    DeliverOutbox();
    // Only after the delivery above, or this viewer would also get the queued letters, whose
    // effect the recap already holds.
    a_viewer.stage = Viewer::EStage::Ready;

    Outbox outbox;
    // Bots always count as present. A person who has just arrived may still show as absent here;
    // UpdatePresence corrects that later in the same Poll, and tells everyone.
    for (size_t index = 0; index < m_setup.seats.size(); ++index) {
        const Seat& seat = m_setup.seats[index];
        outbox.Send(stc_UpdatePlayerStatus{
            {}, static_cast<uint8_t>(index), seat.botDifficulty || m_people.at(seat.guid).isPresent});
    }
    if (const Fighter* fort = m_battle->Field().FortOf(m_setup.seats[SeatOf(a_viewer)].team))
        outbox.Send(stc_DebugAssociateSpawnerWithPlayer{.spawnerId = fort->id});

    // The state comes first: showing the HUD resets some of what the recap sets.
    if (m_phase > EPhase::Cinematic) {
        // A latecomer is led through both states, though the match has long passed the first.
        outbox.Send(stc_MatchStateUpdate{{}, EMatchState::Starting, static_cast<uint64_t>(m_phaseSince)});
        outbox.Send(stc_MatchStateUpdate{{}, EMatchState::InProgress, static_cast<uint64_t>(m_phaseSince)});
    }
    m_battle->Recap(outbox);
    Deliver(outbox, a_viewer);

    // The running state went out above, so only the options are missing. The other phases still
    // need their own message, and Finished its summaries.
    if (m_phase == EPhase::InProgress || m_phase == EPhase::Ending)
        TellOptions(a_viewer);
    else
        TellPhase(a_viewer);

    // Its pauses could not be followed by a client that starts the clip late.
    if (m_phase == EPhase::Cinematic && a_viewer.kind == ETokenKind::Player)
        m_people.at(a_viewer.guid).wantsToSkip = true;
}

// Goes straight to the gate, as the clip and the summary differ from viewer to viewer. Ending
// sends nothing: clients go on showing the battle until Finished.
void HostedMatch::TellPhase(Viewer& a_viewer)
{
    const uint8_t player = SeatOf(a_viewer);
    const auto tellState = [&](EMatchState a_state) {
        a_viewer.gate.Send(stc_MatchStateUpdate{{}, a_state, static_cast<uint64_t>(m_phaseSince)});
    };
    const auto tellClip = [&](ECinematic a_clip) {
        a_viewer.gate.Send(stc_UpdateCinematic{.cinematicId = static_cast<uint8_t>(a_clip)});
    };

    if (m_phase == EPhase::Lobby) {
        tellState(EMatchState::Lobby);
    } else if (m_phase == EPhase::Starting) {
        tellState(EMatchState::Starting);
    } else if (m_phase == EPhase::Cinematic) {
        tellClip(m_opening->ClipFor(m_setup.seats[player].team));
        tellState(EMatchState::Cinematic);
    } else if (m_phase == EPhase::InProgress) {
        tellState(EMatchState::InProgress);
        TellOptions(a_viewer);
    } else if (m_phase == EPhase::Finished) {
        // The verdict is there, since Enter reaches Finished only by way of Ending, which a
        // verdict opens. An abort sets the phase without coming through here.
        if (const auto fort = m_battle->GetVerdict()->fallenFort)
            tellClip(fort == 0 ? ECinematic::FallOfLeftFort : ECinematic::FallOfRightFort);
        // A client still in its lobby shows the results as soon as it hears the state, so they are sent before it.
        const std::optional<SeatGains>& gains = m_people.at(a_viewer.guid).gains;
        // A spectator carries the guid of the player it watches, and so sees that player's gains.
        a_viewer.gate.Send(SummarizePlayer(m_setup, *m_battle, player, gains.value_or(SeatGains{})));
        a_viewer.gate.Send(SummarizeMatch(m_setup, *m_battle));
        tellState(EMatchState::Finished);
    }
}

void HostedMatch::TellOptions(Viewer& a_viewer)
{
    // Added from the token's kind at each sending and not stored with the debug options, so no
    // cts_PlayerOption can switch it off.
    const EPlayerOption role = a_viewer.kind == ETokenKind::Spectator ? EPlayerOption::Spectator : EPlayerOption::None;
    a_viewer.gate.Send(stc_OptionUpdate{.options = a_viewer.debugOptions | role});
}

void HostedMatch::SendDebugViews(Viewer& a_viewer)
{
    if (a_viewer.stage != Viewer::EStage::Ready)
        return;
    if (HasAll(a_viewer.debugOptions, EPlayerOption::DebugSteeringInfo))
        a_viewer.gate.Send(ViewSteering(m_battle->Field()));
    if (HasAll(a_viewer.debugOptions, EPlayerOption::DebugPathfindingInfo))
        a_viewer.gate.Send(ViewPath(m_battle->Field(), SeatOf(a_viewer)));
}

// A spectator is treated as the player it watches, so it also gets the letters meant for that
// player or team alone.
void HostedMatch::Deliver(const Outbox& a_outbox, Viewer& a_viewer)
{
    const uint8_t player = SeatOf(a_viewer);
    for (const Outbox::Letter& letter : a_outbox.letters) {
        if (letter.to.Includes(player, m_setup.seats[player].team))
            a_viewer.gate.SendPacket(letter.packet);
    }
}

void HostedMatch::DeliverOutbox()
{
    for (Viewer& viewer : m_viewers) {
        if (viewer.stage == Viewer::EStage::Ready)
            Deliver(m_outbox, viewer);
    }
    // Viewers that are not Ready miss these letters for good; the recap in Welcome makes up for
    // it.
    m_outbox.letters.clear();
}

// A person is present while their player viewer is Ready. Spectators do not count, nor does a
// client that is still loading.
void HostedMatch::UpdatePresence()
{
    for (size_t index = 0; index < m_setup.seats.size(); ++index) {
        const auto person = m_people.find(m_setup.seats[index].guid);
        if (person == m_people.end())
            continue;
        const bool isPresent = std::ranges::any_of(m_viewers, [&](const Viewer& a_viewer) {
            return a_viewer.guid == person->first && a_viewer.kind == ETokenKind::Player &&
                   a_viewer.stage == Viewer::EStage::Ready;
        });
        // Stores the new value and compares it with the old, so the clients hear of changes only.
        if (std::exchange(person->second.isPresent, isPresent) != isPresent)
            m_outbox.Send(stc_UpdatePlayerStatus{{}, static_cast<uint8_t>(index), isPresent});
    }
}

// The connection stays open, for a client throws away what it has not yet read when it is cut.
void HostedMatch::Dismiss(uint8_t a_player, const std::string& a_reasonKey)
{
    // Takes in the spectators of that player too. A viewer keeps its first reason, so an abort
    // after a forfeit does not send a second error.
    for (Viewer& viewer : m_viewers) {
        if (SeatOf(viewer) == a_player && !viewer.dismissal) {
            viewer.dismissal = a_reasonKey;
            // Absent although still connected, which stops letters and debug views from reaching
            // it.
            viewer.stage = Viewer::EStage::Absent;
            viewer.gate.Send(stc_FatalError{.error = a_reasonKey});
        }
    }
}

void HostedMatch::Handle(Viewer& a_viewer, const cts_TimeSyncFinished&)
{
    // A repeated message cannot throw a Ready viewer back to an earlier stage.
    if (a_viewer.stage == Viewer::EStage::Authenticated)
        a_viewer.stage = Viewer::EStage::Synchronised;
}

void HostedMatch::Handle(Viewer& a_viewer, const cts_Ready&)
{
    // Only the first answer counts, so a client cannot have the recap played to it over and over.
    if (a_viewer.stage == Viewer::EStage::Described)
        Welcome(a_viewer);
}

void HostedMatch::Handle(Viewer& a_viewer, const cts_PlayerOption& a_message)
{
    // Index 0 gives the bit 1 and index 1 the bit 2. Larger ones are ignored, as the shift would
    // reach options that are not the client's to set.
    if (a_message.optionIndex > 1)
        return;
    const auto option = static_cast<EPlayerOption>(1 << a_message.optionIndex);
    a_viewer.debugOptions =
        a_message.enable == 1 ? a_viewer.debugOptions | option : Without(a_viewer.debugOptions, option);
    TellOptions(a_viewer);
}

void HostedMatch::Handle(Viewer& a_viewer, const cts_DebugDrawColliders&)
{
    // One picture for each request, unlike the views that SendDebugViews repeats.
    a_viewer.gate.Send(ViewColliders(m_battle->Field()));
}

void HostedMatch::Handle(Viewer& a_viewer, const cts_DebugDrawPathfindingGrid&)
{
    a_viewer.gate.Send(ViewGrid(m_battle->Field().Ground()));
}

void HostedMatch::Handle(Viewer& a_viewer, const cts_SpawnCard& a_request)
{
    const auto reject = [&](EErrorID a_error) {
        a_viewer.gate.Send(stc_CardSpawnReject{{}, a_request.requestId, a_error});
    };
    // Refused instead of ignored, so that the request still gets an answer.
    if (a_viewer.kind == ETokenKind::Spectator)
        return reject(EErrorID::InvalidCardID);

    // The request is counted and its place noted before anything can turn it down, so the control
    // interface sees what the client asked for, not just what was played. A destination that is
    // not finite leaves the last place as it was.
    Person& person = m_people.at(a_viewer.guid);
    ++person.spawnRequests;
    if (IsFinite(a_request.spawnDestination))
        person.lastSpawn = a_request.positions.size() == 1 && IsFinite(a_request.positions[0])
                               ? a_request.positions[0]
                               : a_request.spawnDestination;
    // Goes before the prepared error: with both set, the first request vanishes without an answer
    // and the second is rejected.
    if (std::exchange(person.ignoresNextSpawn, false))
        return;
    if (const auto error = std::exchange(person.nextSpawnError, std::nullopt))
        return reject(*error);

    // The booster is paid for through a callback, so it is Play that decides whether the ledger is
    // asked at all.
    const auto outcome = m_battle->Play(SeatOf(a_viewer), a_request, [&] {
        return m_ledger.SpendBooster(a_viewer.guid, m_setup.boosters.at(a_request.cardSlotId));
    });
    if (const auto* error = std::get_if<EErrorID>(&outcome))
        return reject(*error);
    // After one ignored, one rejected and one played request, the counts stand at 3 requests and 1
    // accepted.
    ++person.spawnsAccepted;
    a_viewer.gate.Send(stc_CardSpawnSuccess{{}, a_request.requestId, std::get<std::vector<EntityId>>(outcome)});
}

void HostedMatch::Obey(uint8_t a_player, const cts_SkipCinematic&)
{
    const auto hasVoted = [](const auto& a_entry) { return a_entry.second.wantsToSkip; };
    // Has to be read before the exchange below records this vote, or no vote would ever be the
    // first.
    const bool isFirstVote = std::ranges::none_of(m_people, hasVoted);
    const std::string& guid = m_setup.seats[a_player].guid;
    if (m_phase != EPhase::Cinematic || std::exchange(m_people.at(guid).wantsToSkip, true))
        return;

    // The clients count votes out of all the players, so the bots go along with the first.
    for (const Seat& seat : m_setup.seats) {
        // With two people and two bots, the first vote sends three statuses and the second one,
        // which makes four for four seats. Advance needs only the people's votes.
        if (seat.guid == guid || (isFirstVote && seat.botDifficulty))
            m_outbox.Send(stc_SkipCinematicStatus{.skippedByPlayerGuid = seat.guid});
    }
}

void HostedMatch::Obey(uint8_t a_player, const cts_Resume&)
{
    // Counted in any phase, for the control interface, but acted on only in the cinematic, where
    // m_opening is sure to exist.
    ++m_people.at(m_setup.seats[a_player].guid).resumes;
    if (m_phase == EPhase::Cinematic)
        m_opening->Resume(Now());
}

void HostedMatch::Obey(uint8_t a_player, const cts_PingMapRequest& a_message)
{
    // Dropped before it is counted, so mapPings holds only the pings that were passed on to the
    // team.
    if (!IsFinite(a_message.position) || a_message.type > EPingEmojiType::Attack)
        return;
    const Seat& seat = m_setup.seats[a_player];
    ++m_people.at(seat.guid).mapPings;
    m_outbox.Send(stc_PingMap{{}, a_message.position, a_message.type}, Audience::Team(seat.team));
}

void HostedMatch::Obey(uint8_t a_player, const cts_ClickEntity& a_message)
{
    m_battle->Rally(a_player, a_message.entityId);
}

// A person who has forfeited keeps their entry in m_people, so a match that two people began
// refuses this even after one of them has gone.
void HostedMatch::Obey(uint8_t, const cts_Wipe&)
{
    // Against another person it would be a weapon.
    if (m_people.size() == 1)
        m_battle->WipeTroops();
}

} // namespace cb::server
