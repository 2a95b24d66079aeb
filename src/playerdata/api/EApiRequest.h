// The operations of the REST API. Each comment gives the path parameters in brackets, then the named fields.
#pragma once

namespace cb {

enum class EApiRequest {
    AcceptGroupInvitation, // invitationCode
    BuyProduct,            // productGuid, currency
    CancelGroupInvitation, // [player guid]
    CancelMatchmaking,
    ClaimBuySlottableChests, // [slot]
    ClaimCalendarRewards,
    ClaimCalendarRewardsWithPayment,
    ClaimEventRewards,  // [event name]
    ClaimLeagueRewards, // [league guid]
    ClaimMidLevelRewards,
    ClaimPendingRewards,
    ClaimSlottableChest,       // [slot]
    ClaimSlottableChestUnlock, // [slot]
    ClaimStarChestRewards,
    ClaimStoryRewards,    // [world guid, region guid, step id]
    ClaimTimelineRewards, // [timeline guid]
    ConfirmMatchmaking,
    CreateClan,          // name, minLevel, localization, isPrivate, blazon, maxPlayer
    CreateGroup,         // selectedMatch
    CreateMatchInstance, // match, name
    CreateUser,
    DeleteClanMember,     // [member guid or "@me"]
    DeleteGroupMember,    // [member guid]
    InvitePlayerInGroup,  // targetGuid
    JoinClan,             // clanGuid
    JoinGroupAsSpectator, // spectatorCode
    JoinMatchInstance,    // instance_id
    LinkStoreAccount,     // googleToken
    PlayStoryMatch,       // [world guid, region guid, step id] boosters
    PlayTutorial,
    ProcessProductIAP,  // [store] receipt, transactionId
    RedeemCode,         // [code]
    RequestMatchmaking, // ranked, match
    RetrieveAllMatchDetails,
    RetrieveApiToken, // guid, password, googleToken
    RetrieveChatHistory,
    RetrieveClanInfo, // [clan guid]
    // clanCount, name, localization, minLevel, memberCount, firstIndex, privateStatus
    RetrieveClans,
    RetrieveGamedataAds,
    RetrieveGamedataBoosters,
    RetrieveGamedataCards,
    RetrieveGamedataGamemodes,
    RetrieveGamedataHashes,
    RetrieveGamedataLeagues,
    RetrieveGamedataLevels,
    RetrieveGamedataLocalization,
    RetrieveGamedataMatchCriterias,
    RetrieveGamedataMatches,
    RetrieveGamedataChests,
    RetrieveGamedataStory,
    RetrieveGroupInfo,
    RetrieveMatchPlayersLeaderboard,      // [match name] leaderboardType, first, count
    RetrieveMatchClanLeaderboard,         // [match name] leaderboardType, clanGuid
    RetrieveMatchAroundPlayerLeaderboard, // [match name] leaderboardType, radius
    RetrieveMatchCreationList,
    RetrieveMatchInstances,
    RetrieveMatchmakingMatchs,
    RetrieveMatchRanks, // ["@me"]
    RetrieveNotifierAddress,
    RetrievePlayerActiveHandIndex, // ["@me"]
    RetrievePlayerCollections,
    RetrievePlayerHands,   // ["@me"]
    RetrievePlayerInfo,    // [player guid or "@me"]
    RetrievePlayerLeagues, // [player guid or "@me"]
    RetrievePlayerResources,
    RetrievePlayerRewardCalendar,
    RetrievePlayerStoryProgression,
    RetrievePlayerTimelines,
    RetrieveShopProducts,
    RetrieveSlottableChests,
    RetrieveUserAccount,   // googleToken
    SendBugReport,         // matchGuid, description
    SendChatMessage,       // message
    StoryTollPayment,      // [world guid, region guid, step id]
    UpdateActiveHandIndex, // [hand index]
    UpdateAvatar,          // portrait, frame
    UpdateClan,            // ["@me"] localization, minLevel, blazon, isPrivate
    UpdateClanLeader,      // [member guid]
    UpdateClanRole,        // [member guid] newClanRole
    UpdateGroupOwner,
    UpdateGroupInviteCode,
    UpdateHand,          // [hand index] cards
    UpdateNickname,      // nickname
    UpdateSelectedMatch, // matchName
    UpgradeCard,         // [card name]
};

} // namespace cb
