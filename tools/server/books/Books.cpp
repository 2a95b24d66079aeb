/*
 * Joins the in-memory tables to one database. Work edits the tables, then Transact writes the
 * differences and commits. If the work throws, tables and database go back and the exception
 * travels on.
 */
#include "tools/server/books/Books.h"

namespace cb::server {

Books::Books(const std::filesystem::path& a_file)
    : database(a_file), accounts(database, "account"), clans(database, "clan")
{}

void Books::Transact(const std::function<void()>& a_work)
{
    try {
        a_work();
        accounts.Save();
        clans.Save();
        database.Commit();
    } catch (...) {
        accounts.Restore();
        clans.Restore();
        database.RollBack();
        throw;
    }
}

std::vector<const Account*> Books::MembersOf(const std::string& a_clan) const
{
    std::vector<const Account*> members;
    for (const Account& account : accounts.All()) {
        // Accounts without a clan hold an empty string, so an empty a_clan would otherwise match
        // them all.
        if (!a_clan.empty() && account.clan == a_clan)
            members.push_back(&account);
    }
    std::ranges::stable_sort(members, std::greater(), &Account::clanRole);
    return members;
}

int Books::LastAccountNumber() const
{
    int last = 0;
    for (const Account& account : accounts.All())
        last = std::max(last, account.number);
    return last;
}

} // namespace cb::server
