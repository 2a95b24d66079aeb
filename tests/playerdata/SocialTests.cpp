/*
 * Checks the social side of the player's data: clan blazons, groups and invitations, matchmaking
 * formats, chat and the stored identity. Group and chat tests call the managers directly, then
 * look at their state, at the requests recorded by the fixture or at a panel that counts its
 * badges. The blazon test needs no core, since it compares only the JSON text.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "playerdata/clan/ChatManager.h"
#include "playerdata/clan/ClanBlazon.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/views/SocialViews.h"
#include "tests/playerdata/PlayerDataTest.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::ElementsAre;

struct Social : PlayerDataTest {
    // The player's guid doubles as the display name. Messages share the time 1 unless a test needs
    // to order them.
    void Say(const std::string& a_player, const std::string& a_text, uint64_t a_time = 1)
    {
        chat.AddMessage(a_player, a_player, a_text, a_time, ChatManager::Message::EType::Message);
    }

    GroupManager& group = *core.groupManager;
    ChatManager& chat = *core.chatManager;
};

// The blazon tests use only the name; the blank 4 by 4 picture is there because a sprite needs a
// texture.
std::shared_ptr<const Sprite> Named(const std::string& a_name)
{
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Vec2i(4), [] { return Bitmap(Vec2i(4)); }),
                                           Vec2i(0), Vec2i(4), SpriteShape{.size = Vec2(4)});
    sprite->SetName(a_name);
    return sprite;
}

TEST(Blazon, IsWrittenAsTheNumbersOfItsPicturesAndItsColoursInBytes)
{
    const struct {
        ClanBlazon blazon;
        const char* json;
    } cases[] = {
        {{Named("Clan_Background_12"), Named("Clan_Foreground_03"), Named("Clan_Icon_7"), Color{1, 0.5f, 0, 1},
          Color{0.5f, 1, 0.999f, 0}, Color{0, 0, 0, 0.5f}},
         R"({"backgroundId":12,"foregroundId":3,"iconId":7,"backgroundColor":{"r":255,"g":127,"b":0,"a":255},)"
         R"("foregroundColor":{"r":127,"g":255,"b":254,"a":0},"outlineColor":{"r":0,"g":0,"b":0,"a":127}})"},
        {{},
         R"({"backgroundId":0,"foregroundId":0,"iconId":0,"backgroundColor":{"r":0,"g":0,"b":0,"a":255},)"
         R"("foregroundColor":{"r":255,"g":255,"b":255,"a":255},"outlineColor":{"r":255,"g":255,"b":255,"a":255}})"},
    };
    for (const auto& [blazon, json] : cases)
        EXPECT_EQ(ToJson(blazon.ToJson()), json);
}

TEST_F(Social, PlayersKeepTheirSlotsAndLeaveByTheRequestOfTheirState)
{
    // There are four slots. The three members and cy fill them, so "fifth" is left out.
    group.UpdateGroup("me", "code", "watch", {"me", "ada", "bob"}, {"cy", "fifth"});
    EXPECT_FALSE(group.ContainPlayer("fifth"));
    // ada has left and the list comes in another order, yet bob stays in slot 2 and slot 1 is
    // emptied rather than closed up. The count of 3 includes cy, who is only invited.
    group.UpdateGroup("me", "code", "watch", {"bob", "me"}, {"cy"});
    EXPECT_EQ(group.GetSlotFromIndex(1).state, GroupManager::Slot::EState::Empty);
    EXPECT_EQ(group.GetSlotFromIndex(2).playerGuid, "bob");
    EXPECT_EQ(group.GetPlayerCount(), 3);

    // The request depends on the state of the slot: bob is a member and is deleted, cy is invited
    // and has the invitation cancelled, and ada, already gone, causes no request.
    for (const char* guid : {"bob", "cy", "ada"})
        group.RequestPlayerExclusion(guid);
    core.tempStorage->SetSelectedMatchName("Duel", EMatchType::Battle);
    EXPECT_THAT(requests, ElementsAre(EApiRequest::DeleteGroupMember, EApiRequest::CancelGroupInvitation,
                                      EApiRequest::UpdateSelectedMatch));
    group.ApplicationPause(true);
    EXPECT_FALSE(group.HasGroup());
}

TEST_F(Social, TheLastInvitationFallsBackToTheFirstLeft)
{
    for (const char* inviter : {"ada", "bob", "cy"})
        group.AddInvitation(inviter, std::string("from ") + inviter);
    EXPECT_EQ(group.GetLastInvitationPlayerGuid(), "cy");
    // Joining cy's group uses up cy's invitation. The last one then becomes ada's, the first of
    // those left, and not bob's, the most recent.
    group.UpdateGroup("cy", "from cy", "", {"cy", "me"}, {});
    EXPECT_EQ(group.GetLastInvitationPlayerGuid(), "ada");
    EXPECT_EQ(group.GetInvitationCount(), 2);
}

TEST_F(Social, AGroupMustFitTheFormat)
{
    using enum GameUtility::EMatchCriteriaCheck;
    // The numbers are team sizes, in either order: "3v1" is written {1, 3}. Its second entry has
    // no teams and must not spoil the first.
    core.tempStorage->SetMatchmakingCriterias(
        {{"1v1", "", {1, 1}}, {"2v1", "", {2, 1}}, {"2v2", "", {2, 2}}, {"3v1", "", {1, 3}}, {"3v1", "", {}}});
    const auto check = [](const std::string& a_name) { return GameUtility::IsCriteriaAllowedForMatchmaking(a_name); };
    EXPECT_EQ(check("1v1"), AllowedForRanked);
    // A pending invitation makes the answer wait, even though the group could fit once bob joins.
    group.UpdateGroup("me", "", "", {"me", "ada"}, {"bob"});
    EXPECT_EQ(check("3v1"), WaitingPlayers);
    group.UpdateGroup("me", "", "", {"me", "ada", "bob"}, {});
    // Three players exceed 1v1, fill both teams of 2v1 as a friendly match, are one short of the
    // four of 2v2 and fit the team of three in 3v1. An unknown format is an error.
    EXPECT_THAT((std::array{check("1v1"), check("2v1"), check("2v2"), check("3v1"), check("9v9")}),
                ElementsAre(TooMuchPlayers, AllowedForFriendly, MissingPlayersForFriendly, AllowedForRanked, Error));
}

TEST_F(Social, TheChatMergesRunsAndKeepsTheLastFifty)
{
    Say("ada", "one");
    Say("ada", "two");
    EXPECT_EQ(chat.Messages().front().data, "one\ntwo");
    // bob speaks first and the two alternate, so no line merges with its neighbour. That makes 51
    // entries, and the oldest, the merged one, is dropped.
    for (int line = 0; line < 50; ++line)
        Say(line % 2 == 0 ? "bob" : "ada", std::to_string(line));
    EXPECT_EQ(chat.Messages().size(), 50u);
    EXPECT_EQ(chat.Messages().front().data, "0");
}

// Counts the calls it gets as a badge view.
struct NavBar : UIPanel, ChatBadgeView {
    void OnCreate() override {}
    void OnChatMessageReceived() override { ++badges; }

    int badges = 0;
};

TEST_F(Social, OnlyAnUnreadMessageOfAnotherRaisesTheBadge)
{
    auto& navBar = stage.Scene().CreateChild("NavBarPanel").Add<NavBar>();
    core.uiManager->RegisterPanel(navBar);
    // This arrives before the history is marked as retrieved and must not raise the badge. The
    // check after the player's own message covers both cases.
    Say("ada", "before the history", 5);
    core.tempStorage->chatHistoryRetrieved = true;
    chat.SaveLastMessageViewedTimestamp();
    chat.RequestChatPanelUpdate();
    Say("me", "mine", 6);
    EXPECT_EQ(navBar.badges, 0);
    Say("ada", "news", 7);
    EXPECT_EQ(navBar.badges, 1);
}

TEST_F(Social, EachEnvironmentKeepsItsOwnIdentity)
{
    core.appEnvironment = Core::EAppEnvironment::PreProd;
    // A password found under this key is still read, but SetCredentials removes the key once new
    // credentials are stored.
    Prefs().SetString("Preprod_PlayerPassword", "left in the clear");
    SelfProfile tester;
    EXPECT_EQ(tester.Guid(), "");
    EXPECT_EQ(tester.Password(), "left in the clear");
    tester.SetCredentials("tester", "sealed");
    EXPECT_EQ(Prefs().GetString("Preprod_PlayerGUID"), "tester");
    EXPECT_FALSE(Prefs().HasKey("Preprod_PlayerPassword"));

    // Back in production, a new profile reads the credentials that the fixture's constructor
    // stored, untouched by those of the tester.
    core.appEnvironment = Core::EAppEnvironment::Prod;
    EXPECT_EQ(SelfProfile().Password(), "secret");
}

} // namespace

} // namespace cb
