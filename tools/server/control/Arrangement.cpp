/*
 * Turns an object of wishes into changes on one player's account. Arrange goes through the keys:
 * some have a branch that converts a handy figure, such as a level or a delay, into the form the
 * account stores, and story, chests and clan have a helper each. A key without a branch goes to
 * ArrangeField, which patches the account through its JSON form. Times are counted from the
 * player's own clock value.
 */
#include "tools/server/control/Arrangement.h"

#include "tools/server/rules/ChestRow.h"

namespace cb::server {

namespace {

constexpr int kFullStars = 3;

// Completes every step before the one with this guid, and no other. "end" completes them all.
void ArrangeStory(Player& a_player, const std::string& a_nextStep, int a_stars)
{
    a_player.account.steps.clear();
    for (const RegionRules& region : a_player.rules.regions) {
        for (const StepRules& step : region.steps) {
            if (step.guid == a_nextStep)
                return;
            // A match step gets the wanted stars, any other step an entry with 0. With steps A
            // (match), B (no match) and C, a next step of C and 2 stars, the result is A=2, B=0
            // and no entry for C.
            a_player.account.steps[step.guid] = step.IsMatch() ? a_stars : 0;
        }
    }
    if (a_nextStep != "end")
        throw DataError("there is no story step \"" + a_nextStep + "\"");
}

void ArrangeChests(Player& a_player, const Value& a_chests)
{
    a_player.account.chests.clear();
    for (const Value& wish : a_chests.AsArray()) {
        const ChestRules& chest = GetIn(a_player.rules.chests, wish.At("type").AsString());
        ChestSlot slot{chest.name, chest.stars};
        ReadValue(wish["stars"], slot.stars);
        // Relative to the player's time: at 1000, an opensIn of 60 gives 1060. Without the key the
        // slot keeps its initial opensAt.
        if (wish.Has("opensIn"))
            slot.opensAt = a_player.now + wish["opensIn"].AsInteger();
        a_player.account.chests.push_back(slot);
    }
}

// A clan that does not exist yet is founded, with the player as its leader.
void ArrangeClan(Services& a_services, Account& a_account, const std::string& a_name)
{
    Table<Clan>& clans = a_services.books.clans;
    const auto all = clans.All();
    const auto found = std::ranges::find(all, a_name, &Clan::name);
    a_account.clanRole = found == all.end() ? EClanRole::Leader : EClanRole::Recruit;
    // A founded clan borrows region and blazon from the first clan in the table, so the table must
    // already hold one.
    a_account.clan = found == all.end() ? clans.Add({NewGuid(), a_name, all.front().region, all.front().blazon}).guid
                                        : (*found).guid;
    a_services.TellClan(a_account.clan, "CLAN_JOIN", {{"joiningPlayerGuid", a_account.guid}}, a_account.guid);
}

// Objects are merged key by key; anything else is replaced.
void Merge(Value& a_target, const Value& a_patch)
{
    if (!a_target.IsObject() || !a_patch.IsObject()) {
        a_target = a_patch;
        return;
    }
    // A missing key is first set to an empty value, which is no object, so the recursion then
    // copies the patch whole. {"a":{"x":1,"y":2}} patched with {"a":{"y":3}} becomes
    // {"a":{"x":1,"y":3}}.
    for (const auto& [key, value] : a_patch.AsObject())
        Merge(a_target.Has(key) ? *a_target.Find(key) : a_target.Set(key, {}), value);
}

void ArrangeField(Account& a_account, const std::string& a_key, const Value& a_wish)
{
    Value document = ToValue(a_account);
    // Checked before merging, because Merge would add an unknown key without complaint. Only the
    // top key is checked.
    if (!document.Has(a_key))
        throw DataError("an account has no \"" + a_key + "\"");
    Merge(*document.Find(a_key), a_wish);
    a_account = FromValue<Account>(document);
}

} // namespace

void Arrange(Services& a_services, Player& a_player, const Value& a_wishes)
{
    Account& account = a_player.account;
    for (const auto& [key, wish] : a_wishes.AsObject()) {
        if (key == "level") {
            // Levels count from 1 and the table from 0, so level 1 reads entry 0.
            account.xp = a_player.rules.levels.at(wish.As<size_t>() - 1).experience;
        } else if (key == "lives") {
            account.lives = wish.As<int>();
            account.nextLifeAt = a_player.now + a_player.rules.general.lifeInterval;
        } else if (key == "story") {
            ArrangeStory(a_player, wish.AsString(), a_wishes.Has("stars") ? a_wishes["stars"].As<int>() : kFullStars);
        } else if (key == "chests") {
            ArrangeChests(a_player, wish);
        } else if (key == "clan") {
            ArrangeClan(a_services, account, wish.AsString());
        } else if (key == "tickets") {
            account.timeline.tickets = wish.As<int>();
        } else if (key == "calendarDay") {
            // Moves the start of the calendar back: with a day of 100 units, a wish of 3 puts it
            // 300 units before now.
            account.calendar = {0, a_player.now - wish.AsInteger() * a_player.rules.calendars.at(0).dayDuration};
        } else if (key == "leaguePoints") {
            account.leagues[a_player.rules.leagues.at(0).guid].points = wish.As<int>();
        } else if (key == "leagueRewardIn") {
            account.leagues[a_player.rules.leagues.at(0).guid].rewardAt = a_player.now + wish.AsInteger();
        } else if (key != "stars") {
            ArrangeField(account, key, wish);
        }
    }
}

} // namespace cb::server
