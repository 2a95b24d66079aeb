// What the client does with the answer to each operation. A callback runs once, for success and failure alike.
#pragma once

#include "online/rest/ApiAnswer.h"

namespace cb {

namespace Answers {

// The account, the gamedata and the state of the player.
void CreateUser_Callback(const ApiAnswer& a_answer);
void RetrieveApiToken_Callback(const ApiAnswer& a_answer);
void RetrieveGamedataHashes_Callback(const ApiAnswer& a_answer);
void RetrieveGamedata_Callback(const ApiAnswer& a_answer); // Each kind of gamedata.
void LinkStoreAccount_Callback(const ApiAnswer& a_answer);
void RetrieveUserAccount_Callback(const ApiAnswer& a_answer);
void RetrieveNotifierAddress_Callback(const ApiAnswer& a_answer);
void UpdateNickname_Callback(const ApiAnswer& a_answer);
void UpdatePortrait_Callback(const ApiAnswer& a_answer);
void RetrievePlayerInfo_Callback(const ApiAnswer& a_answer);
void RetrievePlayerLeagues_Callback(const ApiAnswer& a_answer);
void RetrievePlayerResources_Callback(const ApiAnswer& a_answer);
void SendBugReport_Callback(const ApiAnswer& a_answer);

// Cards and hands.
void RetrievePlayerCollections_Callback(const ApiAnswer& a_answer);
// The hand at position n of the answer overwrites hand n of the current mode. An empty list is
// logged as an error and changes nothing.
void RetrievePlayerHands_Callback(const ApiAnswer& a_answer);
void RetrievePlayerActiveHandIndex_Callback(const ApiAnswer& a_answer);
// The answer carries the gains alone, so the client itself raises the card's level and takes off
// the pieces and thunes.
void UpgradeCard_Callback(const ApiAnswer& a_answer);

// The shop and the chest slots.
void RetrieveShopProducts_Callback(const ApiAnswer& a_answer);
void BuyProduct_Callback(const ApiAnswer& a_answer);
void ProcessProductIAP_Callback(const ApiAnswer& a_answer);
void RetrieveSlottableChests_Callback(const ApiAnswer& a_answer);
void ClaimSlottableChestUnlock_Callback(const ApiAnswer& a_answer);
void ClaimSlottableChest_Callback(const ApiAnswer& a_answer);
void ClaimBuySlottableChests_Callback(const ApiAnswer& a_answer);

// The story.
void RetrievePlayerStoryProgression_Callback(const ApiAnswer& a_answer);
void ClaimStoryRewards_Callback(const ApiAnswer& a_answer);
void ClaimStoryStarChestRewards_Callback(const ApiAnswer& a_answer);
void StoryTollPayment_Callback(const ApiAnswer& a_answer);

// The other rewards.
void RetrievePlayerTimelines_Callback(const ApiAnswer& a_answer);
void ClaimTimelineRewards_Callback(const ApiAnswer& a_answer);
void RetrievePlayerRewardCalendar_Callback(const ApiAnswer& a_answer);
void ClaimCalendarRewards_Callback(const ApiAnswer& a_answer);
void ClaimCalendarRewardsWithPayment_Callback(const ApiAnswer& a_answer);
void ClaimEventRewards_Callback(const ApiAnswer& a_answer);
void ClaimLeagueRewards_Callback(const ApiAnswer& a_answer);
void ClaimMidLevelRewards_Callback(const ApiAnswer& a_answer);
void ClaimPendingRewards_Callback(const ApiAnswer& a_answer);
void RedeemCode_Callback(const ApiAnswer& a_answer);

// Matchmaking, results and custom matches.
void RequestMatchmaking_Callback(const ApiAnswer& a_answer);
// A failed cancel is passed over in silence, and the waiting state stays as it was.
void CancelMatchmaking_Callback(const ApiAnswer& a_answer);
// The body is kept as matchmakingGuid, as for RequestMatchmaking, but here a 403 ends the wait
// like the other failures.
void PlayStoryMatch_Callback(const ApiAnswer& a_answer);
// The answer is the same record that the notifier sends for a completed matchmaking, so the game
// starts without a wait in the queue.
void PlayTutorial_Callback(const ApiAnswer& a_answer);
void RetrieveMatchmakingMatchs_Callback(const ApiAnswer& a_answer);
void RetrieveAllMatchDetails_Callback(const ApiAnswer& a_answer);
// Ranks count only when the first part of the path is kMe. An answer about another player is
// dropped.
void RetrieveMatchRanks_Callback(const ApiAnswer& a_answer);
void RetrieveMatchLeaderboard_Callback(const ApiAnswer& a_answer); // All three leaderboards.
void RetrieveMatchCreationList_Callback(const ApiAnswer& a_answer);
// The view hears of success and failure alike, with a reason in the second case.
void CreateMatchInstance_Callback(const ApiAnswer& a_answer);
void RetrieveMatchInstances_Callback(const ApiAnswer& a_answer);
// The body of a success is the game token itself.
void JoinMatchInstance_Callback(const ApiAnswer& a_answer);

// The group.
void AcceptGroupInvitation_Callback(const ApiAnswer& a_answer);
// A success does nothing here. A refusal is explained to the player and the group is asked for
// again.
void JoinGroupAsSpectator_Callback(const ApiAnswer& a_answer);
void CreateGroup_Callback(const ApiAnswer& a_answer);
void ChangeGroup_Callback(const ApiAnswer& a_answer); // The changes that the notifier confirms.
// Passes a state that has an owner on to ApplyGroupState, which the notifier's updates use too.
void RetrieveGroupInfo_Callback(const ApiAnswer& a_answer);

// Clans and their chat.
void CreateClan_Callback(const ApiAnswer& a_answer);
void JoinClan_Callback(const ApiAnswer& a_answer);
// Serves both for leaving the clan and for removing someone else. The first part of the path tells
// which.
void DeleteClanMember_Callback(const ApiAnswer& a_answer);
void RetrieveClanInfo_Callback(const ApiAnswer& a_answer);
void RetrieveClans_Callback(const ApiAnswer& a_answer);
// A success asks for the clan's info again, since the new values are not taken from this answer.
void UpdateClan_Callback(const ApiAnswer& a_answer);
// Replaces the whole chat log on success, and leaves it alone on failure.
void RetrieveChatHistory_Callback(const ApiAnswer& a_answer);
void SendChatMessage_Callback(const ApiAnswer& a_answer);

} // namespace Answers

} // namespace cb
