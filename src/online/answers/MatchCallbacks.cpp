/*
 * Follows the player from the lists of matches into a match. Matchmaking and story requests only
 * store the body as matchmakingGuid, and the waiting state in TempStorage goes on until a failure
 * or a cancel ends it. The tutorial and custom matches bring a game token at once, which must be
 * parsed before the client moves on. The remaining answers fill TempStorage or go straight to an
 * open panel, and those meant for a panel are dropped when it is closed.
 */
#include "core/Core.h"
#include "core/Logger.h"
#include "core/modes/ModeManager.h"
#include "core/modes/StartMode.h"
#include "core/panels/UIManager.h"
#include "online/ApiManager.h"
#include "online/answers/Callbacks.h"
#include "online/answers/MatchAnswers.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/views/MenuViews.h"

#include <algorithm>
#include <fmt/format.h>

namespace cb {
namespace {

// Null when the main menu's panel is not found, so callers have to test the result.
MatchInstancesView* InstancesView()
{
    return Core::Instance().uiManager->FindPanel<MatchInstancesView>("MainMenuTabPanel");
}

// An unknown word gives no type, and the leaderboard view is then left with the type it has.
std::optional<ELeaderboardType> ParseLeaderboardType(std::string_view a_word)
{
    if (a_word == "time")
        return ELeaderboardType::Time;
    if (a_word == "score")
        return ELeaderboardType::Score;
    if (a_word == "tchotcho")
        return ELeaderboardType::Badges;
    return std::nullopt;
}

// Status 0 gives an empty reason, the same text that goes with a success, so the view has to judge
// by the flag and not by the text.
std::string InstanceFailureReason(int a_status)
{
    switch (a_status) {
    case 0:
        return "";
    case 400:
        return "Bad request (Match doesn't exist or name too long)";
    case 403:
        return "Unauthorized action";
    case 404:
        return "Match doesn't exist";
    case 503:
        return "Server overload";
    default:
        // For example, status 500 gives "(500)Server error".
        return fmt::format("({})Server error", a_status);
    }
}

} // namespace

void Answers::RequestMatchmaking_Callback(const ApiAnswer& a_answer)
{
    TempStorage& storage = *Core::Instance().tempStorage;
    if (a_answer.Succeeded()) {
        storage.matchmakingGuid = a_answer.Body();
        return;
    }
    // A 403 means that the player is in the queue already.
    a_answer.ShowFailure({{403, "", ""}, {404, "", "KEY_MATCH_ERROR_MATCH_NOT_FOUND"}});
    // A 403 keeps the wait going and any other failure ends it. The test around it keeps a late
    // refusal from starting a wait that is already over.
    if (storage.WaitingMatchmaking())
        storage.SetWaitingMatchmaking(a_answer.Status() == 403);
}

void Answers::CancelMatchmaking_Callback(const ApiAnswer& a_answer)
{
    if (!a_answer.Succeeded())
        return;
    Core::Instance().tempStorage->SetWaitingMatchmaking(false);
    Announce::Event("MatchCancelled");
}

void Answers::PlayStoryMatch_Callback(const ApiAnswer& a_answer)
{
    TempStorage& storage = *Core::Instance().tempStorage;
    if (a_answer.Succeeded()) {
        storage.matchmakingGuid = a_answer.Body();
        return;
    }
    a_answer.ShowFailure({{404, "", "KEY_MATCH_ERROR_MATCH_NOT_FOUND"}});
    // No status is taken here as a sign that the player is still queued, so every failure ends the
    // wait.
    storage.SetWaitingMatchmaking(false);
}

void Answers::PlayTutorial_Callback(const ApiAnswer& a_answer)
{
    const auto match = a_answer.Read<MatchmakingCompleted_MessageJson>();
    // The mode changes only if the token was accepted. The order of the two tests also keeps an
    // unreadable answer from being used.
    if (match && Api().ParseGameToken(match->token, false))
        Core::Instance().modeManager->ChangeMode("GameMode", "");
}

void Answers::RetrieveMatchmakingMatchs_Callback(const ApiAnswer& a_answer)
{
    if (const auto answer = a_answer.Read<RetrieveMatchmakingMatchs_ResponseJson>())
        Core::Instance().tempStorage->SetMatchmakingMatches(answer->matches);
}

void Answers::RetrieveAllMatchDetails_Callback(const ApiAnswer& a_answer)
{
    if (const auto answer = a_answer.Read<RetrieveAllMatchDetails_ResponseJson>())
        for (const MatchDetails& details : answer->matches)
            Core::Instance().tempStorage->SetMatchInfoDetail(details.matchName, details);
}

void Answers::RetrieveMatchRanks_Callback(const ApiAnswer& a_answer)
{
    const auto answer = a_answer.Read<RetrieveMatchRanks_ResponseJson>();
    if (!answer || a_answer.Path(0) != kMe)
        return;
    TempStorage& storage = *Core::Instance().tempStorage;
    // Matches that the storage does not know are skipped. For the others the rank is written
    // through the pointer into the stored record.
    for (const auto& [name, rank] : answer->ranks)
        if (const auto match = storage.GetMatchInfo(name))
            match->rank = rank;
    // Set before the event, so that whoever refreshes the list on it finds the ranks marked as
    // received.
    storage.matchRankReceived = true;
    Announce::Event("RefreshMatchList");
}

void Answers::RetrieveMatchLeaderboard_Callback(const ApiAnswer& a_answer)
{
    auto answer = a_answer.Read<RetrieveMatchLeaderboard_ResponseJson>();
    if (!answer) {
        Announce::ErrorPopup();
        return;
    }
    auto* view = Core::Instance().uiManager->FindPanel<LeaderboardView>("MatchDetailPopupPanel");
    if (!view)
        return;
    // The sort is stable, so rows that share a position keep the order in which they came:
    // positions 2, 1, 1 become the two 1s in their old order, then the 2.
    std::ranges::stable_sort(answer->leaderboard, {}, &LeaderboardRow::position);
    // The type is set before the rows are displayed.
    if (const auto type = ParseLeaderboardType(a_answer.Field("leaderboardType")))
        view->UpdateLeaderboardType(*type);
    view->DisplayLeaderboard(answer->leaderboard);
}

void Answers::RetrieveMatchCreationList_Callback(const ApiAnswer& a_answer)
{
    if (const auto answer = a_answer.Read<RetrieveMatchCreationList_ResponseJson>(); answer && InstancesView())
        InstancesView()->UpdateCreatableMatches(answer->matches);
}

void Answers::CreateMatchInstance_Callback(const ApiAnswer& a_answer)
{
    if (MatchInstancesView* view = InstancesView())
        view->OnMatchInstanceCreationResult(a_answer.Succeeded(),
                                            a_answer.Succeeded() ? "" : InstanceFailureReason(a_answer.Status()));
}

void Answers::RetrieveMatchInstances_Callback(const ApiAnswer& a_answer)
{
    MatchInstancesView* view = InstancesView();
    if (!view)
        return;
    if (const auto answer = a_answer.Read<RetrieveMatchInstances_ResponseJson>()) {
        view->UpdateMatchInstances(answer->instances);
    } else if (a_answer.Status() == 403) {
        // Only a 403 makes the view stop asking. Other failures pass without a message and leave
        // the view as it is.
        view->StopRetrieveMatchInstances();
        Announce::ErrorPopup("Error 403 -> \"RetrieveMatchInstances\" forbidden !");
    }
}

void Answers::JoinMatchInstance_Callback(const ApiAnswer& a_answer)
{
    if (!a_answer.Succeeded())
        return;
    // The token must be parsed before JoinMatch is called. If the client is no longer in StartMode
    // by then, the token has been parsed but no match is joined from here.
    if (!Api().ParseGameToken(a_answer.Body(), false))
        Logger::LogError("ParseTokenServer failed !");
    else if (auto* menus = dynamic_cast<StartMode*>(Core::Instance().modeManager->CurrentMode()))
        menus->JoinMatch();
}

} // namespace cb
