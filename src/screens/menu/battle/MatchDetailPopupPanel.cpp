/*
 * Shows one match with its leaderboard and boosters, and turns the two leaderboard selectors into
 * server requests. SetMatch stores the match and the story step, then refreshes the texts and
 * boosters; displaying the panel restores the stored scope and refreshes again, which starts the
 * first request. A filter change stops the queued task and, if the type is usable, starts another,
 * which waits until no leaderboard request is in flight. Rows come back through
 * DisplayLeaderboard, which ignores them while a task still waits.
 */
#include "screens/menu/battle/MatchDetailPopupPanel.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanel.h"
#include "core/widgets/CyclicButton.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Columns.h"
#include "match/hud/matchinfo/MatchInfoDisplayer.h"
#include "online/ApiManager.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryStep.h"
#include "screens/menu/battle/LaunchButton.h"
#include "screens/menu/battle/MainMenu_MatchLeaderboard.h"
#include "screens/menu/battle/MatchDetailPopupPanel_Booster.h"

namespace cb {
namespace {

constexpr std::string_view kScopePreference = "MatchDetail_LeaderboardScopeValue";

// The options of the scope selector.
constexpr int kAllPlayers = 0;
constexpr int kOwnClan = 1;
constexpr int kAroundPlayer = 2;

// The server's word for an option of the type selector; empty for an unknown one.
std::string LeaderboardTypeOf(std::string_view a_key)
{
    if (a_key == "KEY_GENERIC_BEST_SCORE")
        return "score";
    if (a_key == "KEY_GENERIC_BEST_TIME")
        return "time";
    return a_key == "KEY_GENERIC_BEST_BADGE" ? "tchotcho" : "";
}

// Asks about all three kinds, since a change of scope can leave a request of another kind in
// flight.
bool NoLeaderboardIsAwaited()
{
    return !Api().IsInFlight(EApiRequest::RetrieveMatchPlayersLeaderboard) &&
           !Api().IsInFlight(EApiRequest::RetrieveMatchClanLeaderboard) &&
           !Api().IsInFlight(EApiRequest::RetrieveMatchAroundPlayerLeaderboard);
}

} // namespace

void MatchDetailPopupPanel::Describe(Type<MatchDetailPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("title", &MatchDetailPopupPanel::title);
    a_type.Field("matchInfoDisplayer", &MatchDetailPopupPanel::matchInfoDisplayer);
    a_type.Field("leaderboard", &MatchDetailPopupPanel::leaderboard);
    a_type.Field("playButton", &MatchDetailPopupPanel::playButton);
    a_type.Field("boostersObject", &MatchDetailPopupPanel::boostersObject);
    a_type.Field("boosterTemplate", &MatchDetailPopupPanel::boosterTemplate);
    a_type.Action("OnLeaderboardFiltersChanged", &MatchDetailPopupPanel::OnLeaderboardFiltersChanged);
    a_type.Action("ClosePopup", &MatchDetailPopupPanel::ClosePopup);
}

MatchDetailPopupPanel* MatchDetailPopupPanel::Find()
{
    return Core::Instance().uiManager->FindPanel<MatchDetailPopupPanel>("MatchDetailPopupPanel");
}

void MatchDetailPopupPanel::Preview(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo)
{
    MatchDetailPopupPanel* popup = Find();
    if (!popup || !a_matchInfo)
        return;
    // The match is set before the panel is displayed, because OnDisplay refreshes from matchInfo
    // and would otherwise work with the previous one.
    popup->SetMatch(std::move(a_matchInfo), nullptr);
    Core::Instance().uiManager->DisplayPanel(popup);
}

void MatchDetailPopupPanel::OnDisplay()
{
    // It may still be fading out, and its children must be enabled anew.
    SetActive(false);
    UIPanel::OnDisplay();
    // Must come before RefreshInfo, which reads the scope back from the selector and stores it.
    // The other way round, whatever the selector held would replace the stored preference.
    leaderboard->scopeCyclicButton->SetValue(Prefs().GetInt(kScopePreference));
    RefreshInfo();
}

void MatchDetailPopupPanel::SetMatch(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo, const StoryStep* a_storyData)
{
    matchInfo = std::move(a_matchInfo);
    // A plain pointer that the panel does not own: the step must outlive its use here, as later
    // displays pass it on again through RefreshInfo.
    storyData = a_storyData;
    DisplayPlayButton(storyData != nullptr);
    playButton->SetStoryMatchInfo(storyData);
    RefreshInfo();
    RefreshBoosters();
}

void MatchDetailPopupPanel::DisplayPlayButton(bool a_value)
{
    playButton->SetActive(a_value);
}

void MatchDetailPopupPanel::RefreshInfo()
{
    if (!matchInfo)
        return;
    title->SetKey(matchInfo->info.label);
    matchInfoDisplayer->SetData(matchInfo, storyData);
    // Comes before the filters are read, since OnLeaderboardFiltersChanged takes the selected key
    // from this selector.
    leaderboard->UpdateTypeDropdown();
    // Until the pop-up shows, its selector does not hold the stored scope.
    if (isDisplay)
        OnLeaderboardFiltersChanged();
}

void MatchDetailPopupPanel::RefreshBoosters()
{
    if (!matchInfo)
        return;
    if (m_boosters.Count() == 0)
        m_boosters = {boosterTemplate, boosterTemplate->GetNode().Parent()};
    const std::vector<std::string>& allowed = matchInfo->info.allowedBoosters;
    const int count = static_cast<int>(allowed.size());
    m_boosters.SetPoolSize(count);
    // With three allowed boosters the toggles take columns 0, 1 and 2 of 3. A booster without an
    // item hides its toggle but keeps its column, as the count is not reduced.
    for (int index = 0; index < count; ++index) {
        FillColumn(*m_boosters[index]->rtrsf, index, count);
        m_boosters[index]->SetItem(Core::Instance().inventoryManager->GetItem(allowed[index]));
    }
    boostersObject->SetActive(count > 0);
}

void MatchDetailPopupPanel::OnLeaderboardFiltersChanged()
{
    // Stopped before anything else, even when no new request follows: the waiting task holds the
    // earlier filters and would still send them.
    m_queuedRequest.Stop();
    const std::string type = LeaderboardTypeOf(leaderboard->typeCyclicButton->GetSelectedKey());
    if (type.empty() || !matchInfo) {
        leaderboard->DisplayNoData();
        return;
    }
    leaderboard->DisplayLoading();
    const int scope = leaderboard->scopeCyclicButton->GetSelectedValue();
    m_queuedRequest = StartTask(RequestLeaderboard(scope, type));
    // Reached only when a request is queued, so a scope picked while no type is usable is not
    // remembered.
    Prefs().SetInt(kScopePreference, scope);
}

// An answer does not say which filters it is for, so the one to earlier filters is waited out and dropped.
Task MatchDetailPopupPanel::RequestLeaderboard(int a_scope, std::string a_type)
{
    co_await WaitUntil(NoLeaderboardIsAwaited);
    // Read after the wait, so the request names the match held at that moment. The scope and type
    // are by-value arguments, kept in the coroutine since the filters changed.
    const ApiPath path{matchInfo->info.name};
    const ApiParameter type{"leaderboardType", a_type};
    // All players means the first 100 rows from 0. The own-clan scope needs a clan GUID, so a
    // player without a clan gets a notice and no request is sent.
    if (a_scope == kAllPlayers)
        Api().RequestAPI(EApiRequest::RetrieveMatchPlayersLeaderboard, path, {type, {"first", "0"}, {"count", "100"}});
    else if (a_scope == kAroundPlayer)
        Api().RequestAPI(EApiRequest::RetrieveMatchAroundPlayerLeaderboard, path, {type, {"radius", "20"}});
    else if (a_scope == kOwnClan && Self().HasClan())
        Api().RequestAPI(EApiRequest::RetrieveMatchClanLeaderboard, path, {type, {"clanGuid", Self().clanGuid}});
    else if (a_scope == kOwnClan)
        leaderboard->DisplayNoClanText();
}

void MatchDetailPopupPanel::UpdateLeaderboardType(ELeaderboardType a_type)
{
    leaderboard->UpdateLeaderboardType(a_type);
}

void MatchDetailPopupPanel::DisplayLeaderboard(const std::vector<LeaderboardRow>& a_rows)
{
    // A task still running means that the filters changed after the request now answered was sent,
    // so its rows are dropped. Once the task has sent its own request it has ended, and the next
    // rows are shown.
    if (!m_queuedRequest.IsRunning())
        leaderboard->DisplayData(a_rows);
}

} // namespace cb
