/*
 * Binds the API's operations to their HTTP methods, path patterns, callbacks and conditions for
 * sending. GetRequestDefinition finds the row of an operation, FormatPath fills that row's pattern
 * with the parameters of one request, and the row's callback takes the finished answer. The table
 * is constant and holds nothing about a request under way, so one row can serve any number of
 * them.
 */
#include "online/rest/RequestTable.h"

#include "engine/base/Lists.h"
#include "engine/net/Url.h"
#include "online/answers/Callbacks.h"

#include <fmt/format.h>

namespace cb {
namespace {

using namespace Answers;
using enum EApiRequest;
using enum EHttpMethod;
using enum RequestDefinition::ENeeds;
using enum RequestDefinition::EInstances;

// For a change that the client has made already, or that the notifier confirms.
void Ignore(const ApiAnswer&) {}

// A row gives kind, name, method, pattern and callback; without more it needs a token and the
// gamedata, and is One. The values are positional, so a row that is Many must write out its needs
// as well. The rows that fetch gamedata ask for a Token alone: if their answers waited for the
// gamedata, it could never arrive. RetrieveApiToken needs Nothing, as it brings the token itself.
// Rows may share a callback, as the three match leaderboards do, and it can tell them apart by the
// answer's Kind. A path alone names no operation: "matchmaking" is both a Post and a Delete.
constexpr RequestDefinition kRequests[] = {
    {AcceptGroupInvitation, "AcceptGroupInvitation", Put, "groups/invite/accept", AcceptGroupInvitation_Callback},
    {BuyProduct, "BuyProduct", Post, "products/buy", BuyProduct_Callback, TokenAndGamedata, Many},
    {CancelGroupInvitation, "CancelGroupInvitation", Delete, "user/@me/group/invite/{}", ChangeGroup_Callback},
    {CancelMatchmaking, "CancelMatchmaking", Delete, "matchmaking", CancelMatchmaking_Callback},
    {ClaimBuySlottableChests, "ClaimBuySlottableChests", Post, "user/@me/slottable_chests/buy_claim/{}",
     ClaimBuySlottableChests_Callback},
    {ClaimCalendarRewards, "ClaimCalendarRewards", Post, "user/@me/reward_calendars/claim",
     ClaimCalendarRewards_Callback},
    {ClaimCalendarRewardsWithPayment, "ClaimCalendarRewardsWithPayment", Post, "user/@me/reward_calendars/catchup",
     ClaimCalendarRewardsWithPayment_Callback},
    {ClaimEventRewards, "ClaimEventRewards", Post, "user/events/claim/{}", ClaimEventRewards_Callback},
    {ClaimLeagueRewards, "ClaimLeagueRewards", Get, "leagues/{}/rewards", ClaimLeagueRewards_Callback},
    {ClaimMidLevelRewards, "ClaimMidLevelRewards", Post, "user/level_rewards/claim", ClaimMidLevelRewards_Callback},
    {ClaimPendingRewards, "ClaimPendingRewards", Post, "user/rewards/claim", ClaimPendingRewards_Callback},
    {ClaimSlottableChest, "ClaimSlottableChest", Post, "user/@me/slottable_chests/claim/{}",
     ClaimSlottableChest_Callback},
    {ClaimSlottableChestUnlock, "ClaimSlottableChestUnlock", Post, "user/@me/slottable_chests/unlock/{}",
     ClaimSlottableChestUnlock_Callback},
    {ClaimStarChestRewards, "ClaimStarChestRewards", Post, "user/@me/star_chest/claim",
     ClaimStoryStarChestRewards_Callback},
    {ClaimStoryRewards, "ClaimStoryRewards", Post, "story/claim/{}/{}/{}", ClaimStoryRewards_Callback},
    {ClaimTimelineRewards, "ClaimTimelineRewards", Post, "user/timelines/{}/claim", ClaimTimelineRewards_Callback},
    {ConfirmMatchmaking, "ConfirmMatchmaking", Post, "matchmaking/confirm", Ignore},
    {CreateClan, "CreateClan", Post, "clans", CreateClan_Callback},
    {CreateGroup, "CreateGroup", Post, "user/@me/group", CreateGroup_Callback},
    {CreateMatchInstance, "CreateMatchInstance", Post, "matchinstances", CreateMatchInstance_Callback},
    {CreateUser, "CreateUser", Post, "user/create", CreateUser_Callback, Nothing},
    {DeleteClanMember, "DeleteClanMember", Delete, "user/{}/clan", DeleteClanMember_Callback},
    {DeleteGroupMember, "DeleteGroupMember", Delete, "user/@me/group/member/{}", ChangeGroup_Callback},
    {InvitePlayerInGroup, "InvitePlayerInGroup", Post, "user/@me/group/invite", ChangeGroup_Callback},
    {JoinClan, "JoinClan", Post, "user/@me/clan", JoinClan_Callback},
    {JoinGroupAsSpectator, "JoinGroupAsSpectator", Put, "groups/spectate", JoinGroupAsSpectator_Callback},
    {JoinMatchInstance, "JoinMatchInstance", Post, "matchinstances/join", JoinMatchInstance_Callback},
    {LinkStoreAccount, "LinkStoreAccount", Post, "user/@me/storeid", LinkStoreAccount_Callback},
    {PlayStoryMatch, "PlayStoryMatch", Post, "story/play/{}/{}/{}", PlayStoryMatch_Callback},
    {PlayTutorial, "PlayTutorial", Post, "tutorial/intro", PlayTutorial_Callback},
    {ProcessProductIAP, "ProcessProductIAP", Post, "products/process/{}", ProcessProductIAP_Callback},
    {RedeemCode, "RedeemCode", Post, "user/code/redeem/{}", RedeemCode_Callback},
    {RequestMatchmaking, "RequestMatchmaking", Post, "matchmaking", RequestMatchmaking_Callback},
    {RetrieveAllMatchDetails, "RetrieveAllMatchDetails", Get, "match_details", RetrieveAllMatchDetails_Callback},
    {RetrieveApiToken, "RetrieveApiToken", Post, "user/connect", RetrieveApiToken_Callback, Nothing},
    {RetrieveChatHistory, "RetrieveChatHistory", Get, "clan/chat", RetrieveChatHistory_Callback},
    {RetrieveClanInfo, "RetrieveClanInfo", Get, "clan/{}", RetrieveClanInfo_Callback, TokenAndGamedata, Many},
    {RetrieveClans, "RetrieveClans", Get, "clans", RetrieveClans_Callback},
    {RetrieveGamedataAds, "RetrieveGamedataAds", Get, "gamedata/ads", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataBoosters, "RetrieveGamedataBoosters", Get, "gamedata/boosters", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataCards, "RetrieveGamedataCards", Get, "gamedata/cards", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataGamemodes, "RetrieveGamedataGamemodes", Get, "gamedata/gamemodes", RetrieveGamedata_Callback,
     Token},
    {RetrieveGamedataHashes, "RetrieveGamedataHashes", Get, "gamedata", RetrieveGamedataHashes_Callback, Token},
    {RetrieveGamedataLeagues, "RetrieveGamedataLeagues", Get, "gamedata/leagues", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataLevels, "RetrieveGamedataLevels", Get, "gamedata/levels", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataLocalization, "RetrieveGamedataLocalization", Get, "gamedata/localization",
     RetrieveGamedata_Callback, Token},
    {RetrieveGamedataMatchCriterias, "RetrieveGamedataMatchCriterias", Get, "gamedata/matchcriterias",
     RetrieveGamedata_Callback, Token},
    {RetrieveGamedataMatches, "RetrieveGamedataMatches", Get, "gamedata/matches", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataChests, "RetrieveGamedataChests", Get, "gamedata/chests", RetrieveGamedata_Callback, Token},
    {RetrieveGamedataStory, "RetrieveGamedataStory", Get, "gamedata/story", RetrieveGamedata_Callback, Token},
    {RetrieveGroupInfo, "RetrieveGroupInfo", Get, "user/@me/group", RetrieveGroupInfo_Callback},
    {RetrieveMatchPlayersLeaderboard, "RetrieveMatchPlayersLeaderboard", Get, "matches/{}/leaderboards/players",
     RetrieveMatchLeaderboard_Callback},
    {RetrieveMatchClanLeaderboard, "RetrieveMatchClanLeaderboard", Get, "matches/{}/leaderboards/clan",
     RetrieveMatchLeaderboard_Callback},
    {RetrieveMatchAroundPlayerLeaderboard, "RetrieveMatchAroundPlayerLeaderboard", Get,
     "matches/{}/leaderboards/around_player", RetrieveMatchLeaderboard_Callback},
    {RetrieveMatchCreationList, "RetrieveMatchCreationList", Get, "matchinstances/matches",
     RetrieveMatchCreationList_Callback},
    {RetrieveMatchInstances, "RetrieveMatchInstances", Get, "matchinstances", RetrieveMatchInstances_Callback},
    {RetrieveMatchmakingMatchs, "RetrieveMatchmakingMatchs", Get, "matchmaking/matches",
     RetrieveMatchmakingMatchs_Callback},
    {RetrieveMatchRanks, "RetrieveMatchRanks", Get, "user/{}/match_ranks", RetrieveMatchRanks_Callback},
    {RetrieveNotifierAddress, "RetrieveNotifierAddress", Post, "notifier", RetrieveNotifierAddress_Callback},
    {RetrievePlayerActiveHandIndex, "RetrievePlayerActiveHandIndex", Get, "user/{}/active_hand_index",
     RetrievePlayerActiveHandIndex_Callback, TokenAndGamedata, Many},
    {RetrievePlayerCollections, "RetrievePlayerCollections", Get, "user/@me/collections",
     RetrievePlayerCollections_Callback},
    {RetrievePlayerHands, "RetrievePlayerHands", Get, "user/{}/hands", RetrievePlayerHands_Callback, TokenAndGamedata,
     Many},
    {RetrievePlayerInfo, "RetrievePlayerInfo", Get, "user/{}/info", RetrievePlayerInfo_Callback, TokenAndGamedata,
     Many},
    {RetrievePlayerLeagues, "RetrievePlayerLeagues", Get, "user/{}/leagues", RetrievePlayerLeagues_Callback},
    {RetrievePlayerResources, "RetrievePlayerResources", Get, "user/@me/resources", RetrievePlayerResources_Callback},
    {RetrievePlayerRewardCalendar, "RetrievePlayerRewardCalendar", Get, "user/@me/reward_calendars",
     RetrievePlayerRewardCalendar_Callback},
    {RetrievePlayerStoryProgression, "RetrievePlayerStoryProgression", Get, "user/@me/story",
     RetrievePlayerStoryProgression_Callback},
    {RetrievePlayerTimelines, "RetrievePlayerTimelines", Get, "user/timelines", RetrievePlayerTimelines_Callback},
    {RetrieveShopProducts, "RetrieveShopProducts", Get, "products", RetrieveShopProducts_Callback},
    {RetrieveSlottableChests, "RetrieveSlottableChests", Get, "user/@me/slottable_chests",
     RetrieveSlottableChests_Callback},
    {RetrieveUserAccount, "RetrieveUserAccount", Get, "user", RetrieveUserAccount_Callback},
    {SendBugReport, "SendBugReport", Post, "bugs", SendBugReport_Callback},
    {SendChatMessage, "SendChatMessage", Post, "clan/chat", SendChatMessage_Callback, TokenAndGamedata, Many},
    {StoryTollPayment, "StoryTollPayment", Post, "story/pay/{}/{}/{}", StoryTollPayment_Callback},
    {UpdateActiveHandIndex, "UpdateActiveHandIndex", Put, "user/@me/active_hand_index/{}", Ignore},
    {UpdateAvatar, "UpdateAvatar", Put, "user/avatar", UpdatePortrait_Callback},
    {UpdateClan, "UpdateClan", Put, "clan/{}", UpdateClan_Callback, TokenAndGamedata, Many},
    {UpdateClanLeader, "UpdateClanLeader", Put, "clan/leader/{}", Ignore},
    {UpdateClanRole, "UpdateClanRole", Put, "user/clan/role/{}", Ignore},
    {UpdateGroupOwner, "UpdateGroupOwner", Put, "user/@me/group/owner", ChangeGroup_Callback},
    {UpdateGroupInviteCode, "UpdateGroupInviteCode", Post, "user/@me/group/code", ChangeGroup_Callback},
    {UpdateHand, "UpdateHand", Put, "user/@me/hand/{}", Ignore},
    {UpdateNickname, "UpdateNickname", Put, "user/nickname", UpdateNickname_Callback},
    {UpdateSelectedMatch, "UpdateSelectedMatch", Post, "match/select", Ignore},
    {UpgradeCard, "UpgradeCard", Post, "card/{}/upgrade", UpgradeCard_Callback},
};

} // namespace

// Fills the pattern from left to right, one parameter for each "{}", and puts the version in
// front. With version 2, the pattern "story/claim/{}/{}/{}" and the parameters 1, 4 and 7, the
// result is "v2/story/claim/1/4/7". The order of the parameters is therefore part of what a caller
// must know about a row. Too few parameters give nothing, while those beyond the last placeholder
// are not looked at.
std::optional<std::string> RequestDefinition::FormatPath(uint32_t a_apiVersion, const ApiPath& a_parameters) const
{
    // The pattern goes in as an argument and not as the format string, so fmt leaves its "{}"
    // alone for the loop below. The version is added here for every path, which is why no row
    // writes it.
    std::string result = fmt::format("v{}/{}", a_apiVersion, path);
    auto parameter = a_parameters.begin();
    // Each round replaces the first placeholder that is left, and the search starts again from the
    // front. The loop thus ends after as many rounds as the pattern has placeholders, provided
    // that an escaped value contains no "{}" itself. The iterator moves on once per replacement,
    // so it stays in step with the placeholders.
    for (size_t place = 0; (place = result.find("{}")) != std::string::npos; ++parameter) {
        // The end test comes first, since the others dereference the iterator. An empty value
        // would leave two slashes in a row, as in "user//info", or cut the path short, as in
        // "clan/". One or two dots are a relative step in a URL: "v2/leagues/../rewards" resolves
        // to "v2/rewards", which is another resource. Escaping does not prevent that, because dots
        // are ordinary characters in a URL.
        if (parameter == a_parameters.end() || parameter->empty() || *parameter == "." || *parameter == "..")
            return std::nullopt;
        // Escaping keeps a value within its own part of the path, so that a slash in a code to
        // redeem does not begin another part. Only the value is escaped; the slashes and the "@me"
        // of the pattern stay as written. The 2 is the length of "{}".
        result.replace(place, 2, EscapePathPart(*parameter));
    }
    return result;
}

// The rows are searched by kind, so their order is free and need not follow the enumeration. A
// kind without a row would give null too, so a new operation needs its row before it can be looked
// up. The pointer leads into the constant table: it stays good for the whole run, and the caller
// does not own it.
const RequestDefinition* GetRequestDefinition(EApiRequest a_kind)
{
    return FindBy(kRequests, a_kind, &RequestDefinition::kind);
}

} // namespace cb
