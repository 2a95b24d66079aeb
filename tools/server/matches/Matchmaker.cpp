/*
 * Holds one ticket for each party, in order of arrival, and moves them along whenever Update is
 * called. A ticket whose players have not all confirmed is asked again or fails after its time; a
 * confirmed one becomes the core of a match, which in ranked play also draws in other confirmed
 * tickets. TryToStart and Fail only send messages and start matches, while Update alone removes
 * the tickets that are finished. Enqueue, Confirm and Cancel change the queue between updates.
 */
#include "tools/server/matches/Matchmaker.h"

#include "engine/base/Log.h"
#include "tools/server/Services.h"

namespace cb::server {

namespace {

// The question is repeated, since a client that has only just started may not be listening yet.
constexpr double kSecondsBetweenQuestions = 1;
constexpr double kSecondsToConfirm = 20;

// A ranked party stays together, on the first team with room for it; a friendly one fills the teams in turn.
bool Place(const std::vector<std::string>& a_party, bool a_isRanked, const std::vector<size_t>& a_sizes,
           Lineup& a_lineup)
{
    // next runs on across the teams. With sizes 3 and 3, a friendly party of 5 is split into three
    // and two; a ranked party of 2 that finds two people on the first team goes whole to the
    // second.
    auto next = a_party.begin();
    for (size_t team = 0; team < a_sizes.size(); ++team) {
        // A ranked party that fits nowhere leaves the lineup untouched, so the caller can go on
        // trying others with it.
        if (a_isRanked && a_lineup[team].size() + a_party.size() > a_sizes[team])
            continue;
        while (next != a_party.end() && a_lineup[team].size() < a_sizes[team])
            a_lineup[team].push_back(*next++);
    }
    return next == a_party.end();
}

} // namespace

std::string Matchmaker::Enqueue(MatchOrder a_order, std::vector<std::string> a_party)
{
    // The party goes in twice: the first copy stays whole, the second shrinks as its players
    // confirm.
    return m_tickets.emplace_back(Ticket{NewGuid(), std::move(a_order), a_party, a_party, m_services.clock.Precise()})
        .guid;
}

bool Matchmaker::IsWaiting(const std::string& a_player) const
{
    return std::ranges::any_of(m_tickets, [&](const Ticket& a_ticket) { return Contains(a_ticket.party, a_player); });
}

bool Matchmaker::HasConfirmed(const std::string& a_player) const
{
    return std::ranges::any_of(m_tickets, [&](const Ticket& a_ticket) {
        return Contains(a_ticket.party, a_player) && !Contains(a_ticket.unconfirmed, a_player);
    });
}

void Matchmaker::Confirm(const std::string& a_player)
{
    for (Ticket& ticket : m_tickets)
        std::erase(ticket.unconfirmed, a_player);
}

void Matchmaker::Cancel(const std::string& a_player)
{
    m_tickets.remove_if([&](const Ticket& a_ticket) {
        if (!Contains(a_ticket.party, a_player))
            return false;
        // Sent before the ticket goes, as the message needs its party and guid.
        m_services.notifier.Send(a_ticket.party, "MATCHMAKING_CANCELLED", {{"guid", a_ticket.guid}});
        return true;
    });
}

void Matchmaker::Update()
{
    const double now = m_services.clock.Precise();
    std::vector<std::string> finished;
    for (Ticket& ticket : m_tickets) {
        if (ticket.unconfirmed.empty()) {
            finished = TryToStart(ticket, now);
        } else if (now - ticket.queuedAt < kSecondsToConfirm) {
            AskForConfirmation(ticket, now);
        } else {
            Fail(ticket, "KEY_MATCHMAKING_NOT_CONFIRMED");
            finished = {ticket.guid};
        }
        // The match just started may have used up tickets further on in the list, which must not
        // be started a second time. The rest wait for the next update.
        if (!finished.empty())
            break;
    }
    // Removal waits until the loop is over, since erasing within it would invalidate the loop's
    // position.
    m_tickets.remove_if([&](const Ticket& a_ticket) { return Contains(finished, a_ticket.guid); });
}

void Matchmaker::AskForConfirmation(Ticket& a_ticket, double a_now)
{
    if (a_now - a_ticket.askedAt < kSecondsBetweenQuestions)
        return;
    a_ticket.askedAt = a_now;
    m_services.notifier.Send(a_ticket.unconfirmed, "MATCHMAKING_CONFIRM");
}

std::vector<std::string> Matchmaker::TryToStart(const Ticket& a_first, double a_now)
{
    const MatchOrder& order = a_first.order;
    const std::vector<size_t>& sizes = GetIn(m_services.rules.criterias, order.match->selectionCriteria).teams;
    Lineup lineup(sizes.size());
    Place(a_first.party, order.isRanked, sizes, lineup);

    std::vector<const Ticket*> placed = {&a_first};
    if (order.isRanked) {
        for (const Ticket& other : m_tickets) {
            const bool fits = &other != &a_first && other.order.match == order.match && other.order.isRanked;
            // Place comes last because it changes the lineup; a ticket that fails the other tests
            // must not get there.
            if (fits && other.unconfirmed.empty() && Place(other.party, true, sizes, lineup))
                placed.push_back(&other);
        }
        // Compares the number of people on each team with its size, so 3 and 2 against 3 and 3 is
        // not full.
        const bool isFull = std::ranges::equal(lineup, sizes, {}, std::ranges::size);
        // The wait counts from the first ticket's queuing, not from its confirmation: with a wait
        // of 15 seconds, confirming after 10 leaves 5. The lineup gathered so far is dropped and
        // built anew on the next update.
        if (!isFull && a_now - a_first.queuedAt < botWait.value_or(order.match->staging.botWait))
            return {};
    }

    MatchId match = 0;
    const bool hasStarted = Guarded("Matchmaker", [&] { match = m_services.matches.Start(order, lineup); });
    std::vector<std::string> guids;
    for (const Ticket* ticket : placed) {
        guids.push_back(ticket->guid);
        // A failed start still uses up the tickets, so each party is told once and nothing is
        // retried.
        if (!hasStarted) {
            Fail(*ticket, "KEY_MATCHMAKING_NO_SERVER");
            continue;
        }
        for (const std::string& player : ticket->party)
            m_services.matches.Summon(match, player, ticket->guid);
    }
    return guids;
}

void Matchmaker::Fail(const Ticket& a_ticket, std::string_view a_reasonKey) const
{
    m_services.notifier.Send(a_ticket.party, "MATCHMAKING_FAILED", {{"reason", a_reasonKey}, {"guid", a_ticket.guid}});
}

} // namespace cb::server
