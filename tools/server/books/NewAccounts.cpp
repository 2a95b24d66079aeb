/*
 * Creates accounts from the template in the rules, for people and for residents alike. MakeAccount
 * does the common part; a person then gets a number and a nickname, a resident a clan, its own
 * fields and an invented history. Both ways only add to the tables in memory, so Books::Transact
 * has to surround them for the result to be stored.
 */
#include "tools/server/books/NewAccounts.h"

#include "engine/base/Random.h"
#include "tools/server/books/Secrets.h"

namespace cb::server {

namespace {

constexpr size_t kIdentifierLength = 8;

Account MakeAccount(const Rules& a_rules, Seconds a_now)
{
    // The template comes first, so that the values set below replace its own.
    Account account = FromValue<Account>(a_rules.general.newAccount);
    account.guid = NewGuid();
    account.identifier = NewCode(kIdentifierLength);
    account.createdAt = account.calendar.startedAt = account.timeline.startedAt = a_now;
    account.lives = a_rules.general.maxLives;
    for (const LeagueRules& league : a_rules.leagues)
        account.leagues[league.guid].rewardAt = a_now + league.rewardInterval;
    return account;
}

// Results that suit a resident's skill, from 0 to 1.
void InventHistory(Account& a_account, const Rules& a_rules, double a_skill)
{
    constexpr int kSlowestWinMs = 230'000;
    constexpr int kSkillSavesMs = 110'000;
    // Takes 80 to 100% of the skilled part and cuts off the fraction: a best of 1000 at skill 0.5
    // gives 400 to 500.
    const auto share = [a_skill](int a_best) { return static_cast<int>(a_best * a_skill * Random::Range(0.8f, 1)); };

    // Needs at least two levels; with fewer the index wraps around and at() throws.
    a_account.xp = share(a_rules.levels.at(a_rules.levels.size() - 2).experience);
    for (const LeagueRules& league : a_rules.leagues)
        a_account.leagues[league.guid].points = share(league.levels.back().threshold);
    for (const MatchRules& match : a_rules.matches) {
        const int passing = match.tiers.at(match.requiredTier).score;
        // The score never falls below the required tier's. The time is 230 s at skill 0 and 120 to
        // 142 s at skill 1.
        a_account.records[match.name] = {passing + share(match.tiers.back().score),
                                         kSlowestWinMs - share(kSkillSavesMs)};
    }
    for (const RegionRules& region : a_rules.regions) {
        for (const StepRules& step : region.steps)
            a_account.steps[step.guid] = step.IsMatch() ? 1 + share(3) : 0;
    }
}

} // namespace

Account& AddAccount(Books& a_books, const Rules& a_rules, Seconds a_now)
{
    Account account = MakeAccount(a_rules, a_now);
    account.number = a_books.LastAccountNumber() + 1;
    account.nickname = fmt::format("{}{}", Random::Pick(a_rules.general.firstNames), Random::Integer(100, 1000));
    return a_books.accounts.Add(account);
}

void SettleResidents(Books& a_books, const Rules& a_rules, const Value& a_residents, Seconds a_now)
{
    // A single account of any kind is enough to skip this, so it has to run before the first
    // AddAccount.
    if (!a_books.accounts.All().empty())
        return;

    for (const Value& entry : a_residents.At("clans").AsArray()) {
        Clan clan = FromValue<Clan>(entry);
        clan.guid = NewGuid();
        for (const Value& member : entry.At("members").AsArray()) {
            Account account = MakeAccount(a_rules, a_now);
            account.clan = clan.guid;
            // Set before ReadValue, so that the member's entry can name another role.
            account.clanRole = EClanRole::Recruit;
            ReadValue(member, account);
            // Comes after ReadValue and so replaces any experience the entry gave.
            InventHistory(account, a_rules, member.At("skill").AsReal());
            a_books.accounts.Add(account);
        }
        a_books.clans.Add(clan);
    }
}

} // namespace cb::server
