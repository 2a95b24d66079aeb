/*
 * Decides which of three button nodes is shown, and turns a press into a matchmaking or a story
 * request. A sent request raises the waiting flag in TempStorage and starts a timer; if the wait
 * still lasts when the timer ends, FallbackMatchPopupPanel offers the match's fallback. Accepting
 * it there stores matchFallback and withdraws the request, and MatchCancelled then brings control
 * back here to queue for the stored match. Both the flag and matchFallback are shared with other
 * Play buttons, so the handlers read them afresh each time.
 */
#include "screens/menu/battle/LaunchButton.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/base/Json.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/story/StoryManager.h"
#include "playerdata/story/StoryRegion.h"
#include "playerdata/story/StoryStep.h"
#include "screens/menu/battle/BattleRules.h"
#include "screens/menu/battle/FallbackMatchPopupPanel.h"

namespace cb {
namespace {

// Keeps the boosters that the match allows, the inventory holds and the player has activated, each
// with a count of 1. With a, b and c allowed and only b activated, the list is the single entry
// {b, 1}; with none activated it is empty and is still sent.
std::string ActivatedBoostersJson(const MatchRecord& a_match)
{
    PlayStoryMatch_SendJson request;
    for (const std::string& id : a_match.allowedBoosters) {
        const auto item = Core::Instance().inventoryManager->GetItem(id);
        if (item && item->isActivated)
            request.boosters.push_back({id, 1});
    }
    return ToJson(request);
}

} // namespace

void LaunchButton::Describe(Type<LaunchButton>& a_type)
{
    a_type.Field("playButton", &LaunchButton::playButton);
    a_type.Field("waitLeaderButton", &LaunchButton::waitLeaderButton);
    a_type.Field("cancelButton", &LaunchButton::cancelButton);
    a_type.Field("matchFallbackTiming", &LaunchButton::matchFallbackTiming);
    a_type.Optional("matchItemActiveBackground", &LaunchButton::matchItemActiveBackground);
    a_type.Optional("matchItemInactiveBackground", &LaunchButton::matchItemInactiveBackground);
    a_type.Action("OnLaunchClicked", &LaunchButton::OnLaunchClicked);
    a_type.Action("OnCancelMatchmakingClicked", &LaunchButton::OnCancelMatchmakingClicked);
}

void LaunchButton::OnEnable()
{
    const Core& core = Core::Instance();
    core.eventManager->RegisterEvent("WaitingMatchmakingUpdate", *this, &LaunchButton::UpdatePlayButtonState);
    core.eventManager->RegisterEvent("MatchCancelled", *this, &LaunchButton::PlayAcceptedFallback);
    core.groupManager->OnGroupUpdatedAction.Connect(*this, &LaunchButton::UpdatePlayButtonState);
    // Catches up with changes to the group or the wait that came while the button was disabled and
    // heard no events.
    UpdatePlayButtonState();
}

void LaunchButton::OnDisable()
{
    const Core& core = Core::Instance();
    // Either manager may be null by now, so each is checked on its own. The group action is not
    // part of the event manager and needs its own Disconnect.
    if (core.eventManager)
        core.eventManager->UnregisterAll(*this);
    if (core.groupManager)
        core.groupManager->OnGroupUpdatedAction.Disconnect(*this);
}

void LaunchButton::SetStoryMatchInfo(const StoryStep* a_step)
{
    m_step = a_step;
    matchType = a_step ? EMatchType::Story : EMatchType::Battle;
    // The progression follows the step, and -1 stands for no step, so going back to a battle match
    // clears what a story step left here.
    Core::Instance().tempStorage->selectedMatchProgressionId = a_step ? a_step->staticData.progression : -1;
}

void LaunchButton::UpdatePlayButtonState()
{
    const bool isWaiting = Core::Instance().tempStorage->WaitingMatchmaking();
    // The wait is over, however it ended: its offer must not reach a wait that another button starts later.
    if (!isWaiting)
        StopWaitingMatchmakingRoutine();
    const bool canPlay = !isWaiting && ChoosesTheMatch();
    // Exactly one of the three is true. A group member outside a queue gets (false, true, false),
    // and anyone who is waiting gets (false, false, true), leader or not.
    UpdateButton(canPlay, !canPlay && !isWaiting, isWaiting);
    if (matchItemActiveBackground)
        matchItemActiveBackground->SetActive(canPlay);
    if (matchItemInactiveBackground)
        matchItemInactiveBackground->SetActive(!canPlay);
}

void LaunchButton::UpdateButton(bool a_play, bool a_waitLeader, bool a_cancel)
{
    playButton->SetActive(a_play);
    waitLeaderButton->SetActive(a_waitLeader);
    cancelButton->SetActive(a_cancel);
}

void LaunchButton::OnLaunchClicked()
{
    // Checked again although the play node is hidden from members, because PlayAcceptedFallback
    // also calls this method without a press.
    if (!ChoosesTheMatch()) {
        Announce::Refusal("KEY_MATCH_NOT_GROUP_OWNER_MATCHMAKING_ERROR");
        return;
    }
    TempStorage& storage = *Core::Instance().tempStorage;
    // Kept in a member because OfferFallbackLater reads it after the delay, when the selection in
    // storage may have changed.
    m_selectedMatchInfo = storage.GetSelectedMatchInfo(matchType);
    storage.isAStoryMatch = matchType == EMatchType::Story;
    if (!m_selectedMatchInfo) {
        Announce::Refusal("KEY_MATCH_NO_SELECTION_ERROR");
        return;
    }
    const MatchRecord& match = m_selectedMatchInfo->info;
    // The shared state changes only if a request was sent; after a refusal the button stays ready
    // for another press.
    if (storage.isAStoryMatch ? RequestStoryMatch(match) : RequestBattleMatch(match)) {
        // Drops a fallback left from an earlier wait, which the next MatchCancelled would
        // otherwise queue for.
        storage.matchFallback = nullptr;
        // The flag goes up before the timer starts, because UpdatePlayButtonState stops the timer
        // whenever it finds no wait.
        storage.SetWaitingMatchmaking(true);
        StartWaitingMatchmakingRoutine();
    }
}

bool LaunchButton::RequestBattleMatch(const MatchRecord& a_match)
{
    using enum GameUtility::EMatchCriteriaCheck;
    const Core& core = Core::Instance();
    const Criteria* criteria = core.tempStorage->GetMatchmakingCriteria(a_match.selectionCriteria);
    const auto check = GameUtility::IsCriteriaAllowedForMatchmaking(criteria);
    switch (check) {
    case AllowedForRanked:
    case AllowedForFriendly:
        // Both allowed cases send the same request and differ only in the ranked value, "1" or
        // "0".
        Api().RequestAPI(EApiRequest::RequestMatchmaking, {},
                         {{"ranked", check == AllowedForRanked ? "1" : "0"}, {"match", a_match.name}});
        return true;
    case WaitingPlayers:
        Announce::Message("KEY_MATCHMAKING_WAITING_GROUP");
        break;
    case MissingPlayersForFriendly:
        // Tells how many players are still missing: with a total of 6 and a group of 4, the text
        // receives 2.
        Announce::Text(Loc("KEY_MATCHMAKING_FRIENDLY_UNDERSIZED_GROUP",
                           {std::to_string(criteria->totalPlayersCount - core.groupManager->GetPlayerCount())}));
        break;
    case TooMuchPlayers:
        Announce::Text(Loc("KEY_MATCHMAKING_OVERSIZED_GROUP", {std::to_string(criteria->totalPlayersCount)}));
        break;
    // Refused without a message.
    case Error:
        break;
    }
    return false;
}

bool LaunchButton::RequestStoryMatch(const MatchRecord& a_match)
{
    const Core& core = Core::Instance();
    if (core.inventoryManager->life <= 0) {
        Announce::Refusal("KEY_ERROR_ZERO_LIFE");
        return false;
    }
    // SetStoryMatchInfo pairs the Story type with a step, but matchType is public and can be set
    // without one.
    if (!m_step)
        return false;
    core.storyManager->SetStepInPreferences(*m_step);
    const StoryRegion& region = *m_step->region;
    Api().RequestAPI(EApiRequest::PlayStoryMatch,
                     {Require(region.world).staticData.guid, region.staticData.guid, std::to_string(m_step->id)},
                     {{"boosters", ActivatedBoostersJson(a_match)}});
    Announce::UiSound("PlayMatch");
    return true;
}

void LaunchButton::OnCancelMatchmakingClicked()
{
    // The timer stops at once, so no offer can appear while the cancellation is under way.
    // Clearing matchFallback keeps PlayAcceptedFallback from queueing again when MatchCancelled
    // arrives.
    StopWaitingMatchmakingRoutine();
    Core::Instance().tempStorage->matchFallback = nullptr;
    Api().RequestAPI(EApiRequest::CancelMatchmaking);
}

void LaunchButton::StartWaitingMatchmakingRoutine()
{
    // Stops a timer that is still running, so that the handle stands for the only one this button
    // has.
    StopWaitingMatchmakingRoutine();
    m_waitingMatchmakingRoutine = StartTask(OfferFallbackLater());
}

Task LaunchButton::OfferFallbackLater()
{
    co_await WaitSeconds(matchFallbackTiming);
    const Core& core = Core::Instance();
    // A refusal or a Cancel on another Play button may have ended the wait meanwhile: then there is nothing to leave.
    if (!core.tempStorage->WaitingMatchmaking())
        co_return;
    // The fallback is looked up by the name that the queued match's record gives. Without such a
    // match, or without the panel, the wait simply goes on with no offer.
    const auto fallback =
        m_selectedMatchInfo ? core.tempStorage->GetMatchInfo(m_selectedMatchInfo->info.fallbackMatch) : nullptr;
    auto* offer = core.uiManager->FindPanel<FallbackMatchPopupPanel>("FallbackMatchPopupPanel");
    if (fallback && offer) {
        offer->SetMatchItem(fallback);
        core.uiManager->DisplayPanel(offer);
    }
}

// The server holds one request a player, so the accepted match is queued for once the first is withdrawn.
void LaunchButton::PlayAcceptedFallback()
{
    TempStorage& storage = *Core::Instance().tempStorage;
    // A story button hears the event too and leaves the match for a battle button. The first
    // battle button to take it empties the slot, so others find null and do nothing.
    if (matchType != EMatchType::Battle || !storage.matchFallback)
        return;
    // The slot is emptied before the launch, so a refused launch is not tried again at the next
    // MatchCancelled. The pointer returned by std::exchange keeps the match alive until the call
    // with its name is done.
    storage.SetSelectedMatchName(std::exchange(storage.matchFallback, nullptr)->info.name, matchType);
    OnLaunchClicked();
}

} // namespace cb
