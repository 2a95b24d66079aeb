/*
 * Builds the shared services and offers the few actions that need several of them at once.
 */
#include "tools/server/Services.h"

namespace cb::server {

// Members are built in the order of their declaration, so matches exists by the time gamedata asks
// for its host.
Services::Services(const std::filesystem::path& a_gamedataFolder, const std::filesystem::path& a_dataFolder)
    : rules(a_gamedataFolder), secrets(a_dataFolder / "server.key"), books(a_dataFolder / "server.sqlite"),
      matches(*this, a_gamedataFolder), gamedata(a_gamedataFolder, matches.Host())
{}

Player Services::PlayerOf(const std::string& a_guid)
{
    return Player(rules, Found(books.accounts.Edit(a_guid), "InvalidPlayer"), clock.Now());
}

void Services::Hold(Account& a_account, PendingRewards a_rewards)
{
    // Stored before the message goes out, so a client that claims at once finds the rewards.
    a_account.pending.push_back(std::move(a_rewards));
    notifier.Send(a_account.guid, "NEW_PENDING_GAINS");
}

void Services::TellClan(const std::string& a_clan, std::string_view a_type, const Value::Members& a_record,
                        const std::string& a_except) const
{
    for (const Account* member : books.MembersOf(a_clan)) {
        if (member->guid != a_except)
            notifier.Send(member->guid, a_type, a_record);
    }
}

} // namespace cb::server
