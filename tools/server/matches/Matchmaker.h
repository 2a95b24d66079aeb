// The queue. Each party first confirms that it is there, then waits a little for others before bots fill the match.
#pragma once

#include "tools/server/matches/Matches.h"

#include <list>

namespace cb::server {

class Matchmaker {
public:
    explicit Matchmaker(Services& a_services) : m_services(a_services) {}

    // Gives the guid by which the notifier's messages name this wait.
    std::string Enqueue(MatchOrder a_order, std::vector<std::string> a_party);
    bool IsWaiting(const std::string& a_player) const;
    // Whether the player waits and has answered that they are there.
    bool HasConfirmed(const std::string& a_player) const;
    void Confirm(const std::string& a_player);
    // Takes the player's whole party out of the queue.
    void Cancel(const std::string& a_player);

    void Update();

    // Replaces every match's own wait for people, in seconds.
    std::optional<double> botWait;

private:
    struct Ticket {
        std::string guid;
        MatchOrder order;
        std::vector<std::string> party;
        std::vector<std::string> unconfirmed;
        double queuedAt = 0;
        double askedAt = 0;
    };

    void AskForConfirmation(Ticket& a_ticket, double a_now);
    // Starts a match around this ticket, if the time has come. Gives the guids of the tickets it has used up.
    std::vector<std::string> TryToStart(const Ticket& a_first, double a_now);
    void Fail(const Ticket& a_ticket, std::string_view a_reasonKey) const;

    Services& m_services;
    std::list<Ticket> m_tickets;
};

} // namespace cb::server
