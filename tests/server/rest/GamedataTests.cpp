/*
 * Runs the packed gamedata through the server's rules in memory and then through a live server
 * process, to catch records that load but cannot be used. The reward test gathers reward lists
 * from the rules and grants each one to a new account. The match and story tests take names and
 * step lists from the same rules, but act on a ServerProcess as a player through RestClient. The
 * story test depends on order, since each step is tried with what the steps before it have paid.
 */
#include "engine/assets/ContentFolder.h"
#include "tests/server/rest/RestClient.h"
#include "tools/server/rules/Player.h"

namespace cb::server {
namespace {

const Rules& ShippedRules()
{
    // Built on the first call and then shared, so references that the tests hold into the rules
    // stay valid between calls.
    static const Rules rules(PackedContentFolder() / kGamedataFolder);
    return rules;
}

std::vector<Rewards> EveryReward(const Rules& a_rules)
{
    std::vector<Rewards> all;
    // a_field is a pointer to member, so one lambda serves record types that call their list
    // content, rewards or items.
    const auto collect = [&](const auto& a_records, auto a_field) {
        for (const auto& record : a_records)
            all.push_back(record.*a_field);
    };
    collect(a_rules.products, &ProductRules::content);
    collect(a_rules.ads, &AdRules::content);
    collect(a_rules.events, &EventRules::rewards);
    collect(a_rules.codes, &CodeRules::rewards);
    for (const ChestRules& chest : a_rules.chests)
        collect(chest.rewardsByLevel, &ChestTier::rewards);
    for (const LevelRules& level : a_rules.levels)
        collect(level.rewards, &MidLevelRules::rewards);
    for (const CalendarRules& calendar : a_rules.calendars)
        collect(calendar.rewards, &CalendarDay::rewards);
    for (const TimelineRules& timeline : a_rules.timelines)
        collect(timeline.stages, &StageRules::items);
    for (const RegionRules& region : a_rules.regions)
        collect(region.steps, &StepRules::rewards);
    return all;
}

TEST(Gamedata, EveryRewardCanBeGranted)
{
    for (const Rewards& rewards : EveryReward(ShippedRules())) {
        // A new account for each list, so no grant can lean on what an earlier one left behind.
        Account account = FromValue<Account>(ShippedRules().general.newAccount);
        EXPECT_NO_THROW(Player(ShippedRules(), account, 0).Grant(rewards, "shop")) << ToJson(rewards);
    }
}

TEST(Gamedata, EveryMatchCanBeStarted)
{
    const harness::ServerProcess server;
    RestClient ada(server);
    ada.GoOnline();
    for (const MatchRules& match : ShippedRules().matches) {
        EXPECT_NO_THROW(ada.Control("startMatch", fmt::format(R"({{"match": "{}"}})", match.name))) << match.name;
        // Await takes the message out of the inbox, so each pass reads the notice of its own
        // match.
        EXPECT_EQ(ada.Await("MATCHMAKING_COMPLETED")["token"].AsString().size(), 3072u);
    }
}

TEST(Gamedata, CardsHaveCharacteristicsForEveryLevel)
{
    const harness::ServerProcess server;
    RestClient ada(server);
    const Value answer = ada.Ask("GET gamedata/cards");
    EXPECT_EQ(answer["hash"], ada.Ask("GET gamedata")["cards"]);

    // The answer carries the document as a string inside JSON, hence the second parse.
    const Value document = ParseJson(answer["data"].AsString());
    for (const Value& card : document["cards"].AsArray()) {
        const Value::Items& values = card["infoJson"].AsArray().at(0)["values"].AsArray();
        // Upgrades lie between levels: a card with 9 upgrades needs 10 values.
        ASSERT_EQ(values.size(), card["upgradeData"].AsArray().size() + 1) << card["name"].AsString();
        // diff is the step to the next level: a value of 100 with a diff of 10 must be followed by
        // 110. The numbers come as strings.
        EXPECT_EQ(std::stoi(values[0]["value"].AsString()) + std::stoi(values[0]["diff"].AsString()),
                  std::stoi(values[1]["value"].AsString()));
    }
}

// With two stars a match and nothing but what the story itself pays, no gate or toll ever stops a player.
TEST(Gamedata, TheStoryCanBePlayedThrough)
{
    const harness::ServerProcess server;
    RestClient ada(server);
    for (const RegionRules& region : ShippedRules().regions) {
        for (size_t id = 0; id < region.steps.size(); ++id) {
            const StepRules& step = region.steps[id];
            const std::string path = fmt::format("/Frontier/{}/{}", region.guid, id);
            if (!step.IsMatch()) {
                ada.Ask((step.type.type == "toll" ? "POST story/pay" : "POST story/claim") + path);
                continue;
            }
            ada.Ask("POST story/play" + path, {{"boosters", "{}"}});
            ada.Control("settleMatch", fmt::format(R"({{"match": "{}", "score": 200}})", step.type.value));
            ada.Ask("POST user/rewards/claim");
            // Compares two yes-or-no answers, so level 3 may come neither late nor early: at a
            // step of progression 2 the level must still be below 3.
            EXPECT_EQ(ada.Count("level") >= 3, step.progression >= 3) << step.guid;
        }
    }
    EXPECT_EQ(ada.Ask("GET user/@me/story")["unlockedWorlds"].AsArray().at(0)["storyProgression"], 14);
}

} // namespace
} // namespace cb::server
