// All that outlasts the server's process.
#pragma once

#include "tools/server/books/Account.h"
#include "tools/server/books/Clan.h"
#include "tools/server/books/Table.h"

namespace cb::server {

class Books {
public:
    explicit Books(const std::filesystem::path& a_file);

    // Runs the work and keeps its changes, or none of them when it throws.
    void Transact(const std::function<void()>& a_work);

    // The first account for which a field has this value.
    template <class T>
    const Account* FindAccount(T Account::*a_field, const T& a_value) const
    {
        const auto all = accounts.All();
        const auto found = std::ranges::find(all, a_value, a_field);
        return found == all.end() ? nullptr : &*found;
    }

    // The highest role first.
    std::vector<const Account*> MembersOf(const std::string& a_clan) const;
    // The number of the newest person's account; 0 before the first.
    int LastAccountNumber() const;

    Database database;
    Table<Account> accounts;
    Table<Clan> clans;
};

} // namespace cb::server
