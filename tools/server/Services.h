// The parts of the server, as its handlers reach them.
#pragma once

#include "tools/server/books/Books.h"
#include "tools/server/books/Secrets.h"
#include "tools/server/matches/CustomMatches.h"
#include "tools/server/matches/Matches.h"
#include "tools/server/matches/Matchmaker.h"
#include "tools/server/rules/Player.h"
#include "tools/server/rules/PublishedGamedata.h"
#include "tools/server/rules/ServerClock.h"
#include "tools/server/social/Groups.h"

namespace cb::server {

struct Services {
    Services(const std::filesystem::path& a_gamedataFolder, const std::filesystem::path& a_dataFolder);

    // Refuses the request when there is no such account.
    Player PlayerOf(const std::string& a_guid);
    // Keeps rewards for the player's next claim, and tells the client to make one.
    void Hold(Account& a_account, PendingRewards a_rewards);
    void TellClan(const std::string& a_clan, std::string_view a_type, const Value::Members& a_record,
                  const std::string& a_except = {}) const;

    const Rules rules;
    ServerClock clock;
    Secrets secrets;
    Books books;
    Notifier notifier;
    Groups groups{notifier};
    Matches matches;
    Matchmaker matchmaker{*this};
    CustomMatches customMatches{*this};
    PublishedGamedata gamedata;

    uint16_t port = 0;
    Seconds tokenLifetime = 3600;
    // Applied to each new account. The control interface sets it.
    std::function<void(Player&)> arrangeNewAccount;
};

} // namespace cb::server
