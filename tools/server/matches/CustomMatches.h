// Matches that a player opens for anyone to join. The first to join starts one, against bots whose seats others may
// take for a while.
#pragma once

#include "tools/server/matches/Matches.h"

namespace cb::server {

struct CustomMatch {
    std::string guid;
    std::string title;
    std::string owner; // empty for those that the server keeps open
    const MatchRules* match = nullptr;
    size_t seats = 0;
    Seconds closesAt = 0;
    std::optional<MatchId> started;
    std::vector<std::string> players;
};

class CustomMatches {
public:
    explicit CustomMatches(Services& a_services) : m_services(a_services) {}

    const std::vector<CustomMatch>& List();
    // Takes the place of the owner's earlier one.
    void Open(const MatchRules& a_match, std::string a_title, const std::string& a_owner);
    // Gives the game token.
    std::string Join(const std::string& a_instance, const std::string& a_player);

private:
    void Add(const MatchRules& a_match, std::string a_title, std::string a_owner);

    Services& m_services;
    std::vector<CustomMatch> m_open;
};

} // namespace cb::server
