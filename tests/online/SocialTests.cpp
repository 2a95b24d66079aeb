/*
 * Follows clans, groups, matchmaking and the notifier's news through the player's data. State
 * changes in two ways: Send makes a real request to the server, and Hear hands a message straight
 * to the socket's parser, as if the notifier had sent it. News made up by Hear is unknown to the
 * server, so later checks in those tests read the client's state. Where the server itself has to
 * send the news, a test waits with Until instead of reading at once.
 */
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Strings.h"
#include "online/notifier/WebSocketManager.h"
#include "playerdata/group/GroupManager.h"
#include "tests/online/OnlineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Adds to the fixture a way to inject notifier messages and a short path to the group manager.
struct Social : OnlineTest {
    // The text of a record, with ME standing for the player's guid.
    void Hear(const std::string& a_type, const std::string& a_data = "")
    {
        // The data travels as a string holding JSON, not as a nested object, so WriteJson escapes
        // it once more. ME is replaced wherever it occurs in the data, even inside a longer word
        // in capitals, so test data must not contain it by chance.
        core().webSocketManager->ParseReceivedMessage(
            "notifier",
            WriteJson(Value::MakeObject({{"type", a_type}, {"data", ReplaceAll(a_data, "ME", Self().Guid())}})));
    }

    static GroupManager& Group() { return *core().groupManager; }
};

TEST_F(Social, AClanIsFoundJoinedTalkedToAndLeft)
{
    LogIn();
    // Part of a name is enough to find a clan: "Brass Buzz" gives "Brass Buzzards".
    Send(RetrieveClans, {},
         {{"clanCount", "25"},
          {"name", "Brass Buzz"},
          {"localization", ""},
          {"minLevel", "-1"},
          {"memberCount", "-1"},
          {"firstIndex", "0"},
          {"privateStatus", "-1"}});
    const ClanSummary found = screens.clans.at(0);
    Send(RetrieveClanInfo, {found.guid});
    EXPECT_THAT(TakeCalls(), ElementsAre("clan Brass Buzzards"));
    // Looking at another clan must not fetch a chat that the player has no part in.
    EXPECT_EQ(Count("RetrieveChatHistory"), 0);

    Send(JoinClan, {}, {{"clanGuid", found.guid}});
    EXPECT_THAT(TakeCalls(), Contains("own clan Brass Buzzards"));
    EXPECT_EQ(Self().clanRole, EClanRole::Recruit);
    EXPECT_EQ(Self().clan->region, ERegion::NorthAmerica);
    EXPECT_EQ(ToJson(Self().clan->blazon->ToJson()), ToJson(found.blazon));
    const auto members = Self().clan->GetMemberProfiles();
    // The summary was copied before joining, so the clan now has one member more.
    EXPECT_EQ(members.size(), found.memberCount + 1);
    // The total still equals the one found in the search, so the new member brings no stars of
    // their own.
    EXPECT_EQ(Self().clan->GetMemberRankByLeagueType(LeagueData::EType::story), found.totalStarCount);
    for (const auto& member : members)
        EXPECT_EQ(member->totalPointPerLeague.at(LeagueData::EType::story), member->totalStarCount);

    // Markup signs and an accented letter must come back unchanged, both from sending and from the
    // history fetched afterwards.
    core().chatManager->SendMessage("Howdy & <b>héllo</b>");
    Settle();
    EXPECT_EQ(core().chatManager->Messages().back().data, "Howdy & <b>héllo</b>");
    Send(RetrieveChatHistory);
    EXPECT_EQ(core().chatManager->Messages().back().data, "Howdy & <b>héllo</b>");
    EXPECT_NE(core().chatManager->Messages().back().timestamp, 0u);

    Send(DeleteClanMember, {"@me"});
    EXPECT_FALSE(Self().HasClan());
    // The mark that the history was received must fall with the clan.
    EXPECT_FALSE(core().tempStorage->chatHistoryRetrieved);
}

TEST_F(Social, AClanIsFoundedPaidForAndEdited)
{
    LogInAs(R"({"thune": 1500, "level": 5})");
    // The third number picks the icon: 11 is checked below as "Clan_Icon_11". The record is sent
    // as JSON text within a single field.
    const std::string blazon = ToJson(BlazonRecord{1, 2, 11, {1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}});
    Send(CreateClan, {},
         {{"name", "Rustlers"},
          {"minLevel", "1"},
          {"localization", "Europe"},
          {"isPrivate", "0"},
          {"blazon", blazon},
          {"maxPlayer", "50"}});
    // Compared with the server's books, so the price of founding is not repeated here.
    EXPECT_EQ(Self().thune, Server("books")["thune"].AsInteger());
    EXPECT_EQ(Self().clanRole, EClanRole::Leader);
    EXPECT_EQ(Self().clan->blazon->icon->Name(), "Clan_Icon_11");

    // Changes region, level, blazon and privacy; the name and the size are not sent.
    Send(UpdateClan, {"@me"}, {{"localization", "Asia"}, {"minLevel", "3"}, {"blazon", blazon}, {"isPrivate", "1"}});
    EXPECT_TRUE(Self().clan->isPrivate);
    EXPECT_EQ(Self().clan->minLevel, 3);
    EXPECT_THAT(TakeMessages(), ElementsAre(Loc("KEY_CLAN_UPDATED")));
}

TEST_F(Social, ClanNewsChangesMembersRolesAndChat)
{
    LogInAs(R"({"clan": "Rustlers"})");
    // Puts the second account in the clan on the server. The client treats it as a stranger until
    // it hears CLAN_JOIN.
    server.Control("arrange", Value::MakeObject({{"account", "Calamity"}, {"clan", "Rustlers"}}));
    const std::string mate = Server("books", R"({"account": "Calamity"})")["guid"].AsString();
    const auto about = [&](std::string_view a_json) { return ReplaceAll(a_json, "MATE", mate); };

    Hear("CLAN_CHAT", about(R"({"from": "MATE", "content": "still a stranger"})"));
    Hear("CLAN_JOIN", about(R"({"joiningPlayerGuid": "MATE"})"));
    // Joining makes the client fetch what it needs about the newcomer, and the profile is read
    // after that.
    Settle();
    const auto profile = core().profilManager->GetProfile(mate);
    EXPECT_THAT(Self().clan->GetMemberGuids(), ElementsAre(Self().Guid(), mate));
    Hear("CLAN_CHAT", R"({"from": "ME", "content": "an echo"})");
    // The timestamp is larger than 32 bits can hold.
    Hear("CLAN_CHAT", about(R"({"from": "MATE", "content": "hello", "timestamp": 5000000000})"));
    // Of three messages one is kept: the stranger's came too early, and the player's own is an
    // echo of what was sent.
    ASSERT_EQ(core().chatManager->Messages().size(), 1u);
    EXPECT_EQ(core().chatManager->Messages().back().playerName, "Calamity");

    Hear("PLAYER_ONLINE", about(R"({"playerGuid": "MATE"})"));
    EXPECT_TRUE(profile->IsOnline());
    Hear("PLAYER_OFFLINE", about(R"({"playerGuid": "MATE"})"));
    EXPECT_FALSE(profile->IsOnline());
    Send(UpdateClanRole, {mate}, {{"newClanRole", "10"}});
    // Waits for the profile itself to change, as the request's answer need not be what changes it.
    Until([&] { return profile->clanRole == EClanRole::Lieutenant; });
    Send(UpdateClanLeader, {mate});
    Until([&] { return profile->clanRole == EClanRole::Leader; });
    // A clan has one leader, so handing over the role moves the former leader down to lieutenant.
    EXPECT_EQ(Self().clanRole, EClanRole::Lieutenant);
    Hear("CLAN_LEAVE", about(R"({"leavingPlayerGuid": "MATE"})"));
    EXPECT_THAT(Self().clan->GetMemberGuids(), ElementsAre(Self().Guid()));
    Hear("CLAN_KICKED");
    EXPECT_FALSE(Self().HasClan());
}

TEST_F(Social, InvitingWithoutAGroupCreatesOneFirst)
{
    LogIn();
    const std::string guest = Server("books", R"({"account": "Calamity"})")["guid"].AsString();
    // There is no group yet, so this single call has to create one and then invite. The wait asks
    // for an idle API as well, so that the whole chain is over.
    Group().RequestInvitePlayer(guest);
    Until([] { return Group().HasWaitingPlayers() && Api().IsIdle(); });
    EXPECT_TRUE(Group().IsLeader());

    const std::string code = Group().inviteCode;
    // Forgets the group on the client alone; fetching it again must bring back the same code from
    // the server.
    Group().Clear();
    Send(RetrieveGroupInfo);
    EXPECT_EQ(Group().inviteCode, code);
    Send(UpdateGroupInviteCode);
    Until([&] { return Group().inviteCode != code; });

    Group().RequestPlayerExclusion(guest);
    Until([] { return !Group().HasPlayers(); });
    // With the guest gone, excluding oneself ends the group.
    Group().RequestPlayerExclusion(Self().Guid());
    Until([] { return !Group().HasGroup(); });
}

TEST_F(Social, GroupNewsFollowsInvitationsOwnersAndSpectators)
{
    LogIn();
    // An invitation from the player themselves is not counted.
    Hear("GROUP_INVITATION", R"({"senderGuid": "ME", "invitationCode": "own"})");
    // Each word serves as both sender and code. Doubled braces are how fmt writes a literal brace.
    for (const char* code : {"withdrawn", "full", "good"})
        Hear("GROUP_INVITATION", fmt::format(R"({{"senderGuid": "{0}", "invitationCode": "{0}"}})", code));
    Hear("GROUP_INVITATION_CANCELLED", R"({"invitationCode": "withdrawn"})");
    Fault(AcceptGroupInvitation, 400, "GroupIsFull");
    Send(AcceptGroupInvitation, {}, {{"invitationCode", "full"}});
    // Of the three, one was withdrawn and one dropped after the refusal GroupIsFull, which leaves
    // "good".
    EXPECT_EQ(Group().GetInvitationCount(), 1);
    EXPECT_EQ(Count("RetrieveGroupInfo"), 2);

    // Here the selected match sits in JSON text inside the data, whereas GROUP_DATA_UPDATE below
    // gives it directly.
    Hear("GROUP_UPDATE", R"({"ownerGuid": "ada", "membersGuid": ["ada", "ME"], "data": "{\"selectedMatch\":\"A\"}"})");
    EXPECT_EQ(core().tempStorage->GetSelectedMatchName(EMatchType::Battle), "A");
    Hear("GROUP_DATA_UPDATE", R"({"selectedMatch": "B"})");
    EXPECT_EQ(core().tempStorage->GetSelectedMatchName(EMatchType::Battle), "B");
    Hear("GROUP_OWNER_UPDATE", R"({"newOwnerGuid": "ME"})");
    EXPECT_TRUE(Group().IsLeader());
    Hear("GROUP_KICKED");
    EXPECT_EQ(Group().GetPlayerCount(), 0);

    Hear("GROUP_UPDATE", R"({"ownerGuid": "ada", "membersGuid": ["ada", "bob"], "spectatorsGuid": ["ME"]})");
    // An update replaces the member list: ada is gone and not kept beside bob. Watching a group
    // does not count as having one, so HasGroup stays false.
    Hear("GROUP_UPDATE", R"({"ownerGuid": "bob", "membersGuid": ["bob"], "spectatorsGuid": ["ME"]})");
    EXPECT_THAT(Group().GetGroupMembersInSpectatorMode(), ElementsAre("bob"));
    EXPECT_FALSE(Group().HasGroup());
    EXPECT_EQ(screens.calls.back(), "spectating");
    Hear("GROUP_DELETE");
    EXPECT_FALSE(Group().isSpectator);
    EXPECT_EQ(screens.calls.back(), "not spectating");
}

TEST_F(Social, MatchmakingNewsCountsOnlyForTheSearchThatRuns)
{
    LogIn();
    // Each pass starts a search with the guid "ours". An ending for "theirs" must leave it
    // running, and one for "ours" must stop it.
    for (const char* ending : {"MATCHMAKING_CANCELLED", "MATCHMAKING_FAILED"}) {
        Hear("GROUP_MATCHMAKING_STARTED", R"({"guid": "ours"})");
        Hear(ending, R"({"guid": "theirs", "reason": "Nobody came"})");
        EXPECT_TRUE(core().tempStorage->WaitingMatchmaking());
        Hear(ending, R"({"guid": "ours", "reason": "Nobody came"})");
        EXPECT_FALSE(core().tempStorage->WaitingMatchmaking());
    }
    EXPECT_EQ(TakePopup(), "Nobody came");

    std::vector<std::string> suggestions;
    core().eventManager->RegisterEvent("OnMatchmakingSuggestion", *this,
                                       [&](const EventArgs& a_args) { suggestions.push_back(a_args.strArg); });
    // The first criteria must raise no suggestion, so the list ends with the second alone.
    Hear("PLAYER_MATCHMAKING_STARTED", R"({"criteria": "Team_1vsE"})");
    Hear("PLAYER_MATCHMAKING_STARTED", R"({"criteria": "Team_2vs2"})");
    EXPECT_THAT(suggestions, ElementsAre("Team_2vs2"));
}

TEST_F(Social, TheSocketAnswersPingsAndOutlivesNonsense)
{
    LogIn();
    // Empty text, JSON of the wrong shape, an unknown type, data that does not parse and a
    // malformed token. There is no assertion: the parser must return from each without throwing.
    for (const char* text : {"", "[]", "{}", R"({"type": "NOVELTY"})", R"({"type": "GROUP_UPDATE", "data": "{"})",
                             R"({"type": "MATCHMAKING_COMPLETED", "data": "{\"token\":\"short\"}"})"})
        core().webSocketManager->ParseReceivedMessage("notifier", text);
    const int64_t pongs = Server("books")["pongs"].AsInteger();
    // The ping comes from the server over the real socket, and its own count shows that the reply
    // arrived.
    Server("notify", R"({"type": "PING"})");
    Until([&] { return Server("books")["pongs"].AsInteger() > pongs; });

    const auto league = Self().leaguesData.at(0);
    Hear("LEAGUE_UPDATE", fmt::format(R"({{"leagueName": "{}", "newPoints": 200}})", league->guid));
    // The division is worked out from the new points: 200 gives 3 with the server's league data.
    EXPECT_EQ(league->currentDivision, 3);
}

TEST_F(Social, WhatAnAnswerLeavesOutIsSkippedAndTheRestApplied)
{
    LogInAs(R"({"clan": "Rustlers"})");
    ASSERT_TRUE(Self().HasClan());
    // Has no clan, which must be taken as being in none, while the nickname that is there is
    // applied.
    Fault(RetrievePlayerInfo, 200, R"({"nickname": "Nell", "currentExp": 0})");
    Send(RetrievePlayerInfo, {"@me"});
    EXPECT_FALSE(Self().HasClan());
    EXPECT_EQ(Self().Name(), "Nell");

    // Held from before the answer, so the checks below also show that the league is updated in
    // place and not replaced.
    const auto league = Self().leaguesData.at(0);
    // The unknown league comes first on purpose: it must neither stop the known one from being
    // updated nor lose its own 9 points.
    Fault(RetrievePlayerLeagues, 200,
          fmt::format(R"({{"leagues": [{{"guid": "Gone", "points": 9}}, {{"guid": "{}", "points": 200}}]}})",
                      league->guid));
    Send(RetrievePlayerLeagues, {"@me"});
    EXPECT_EQ(league->points, 200);
    EXPECT_EQ(league->currentDivision, 3);
    EXPECT_EQ(Self().GetLeagueData("Gone")->points, 9);
}

} // namespace

} // namespace cb
