/*
 * Shows the division picture, a bar and the points for the league named by leagueGuid.
 * RefreshLeagueInfo does this on enable and again at each RefreshLeagueData event, until OnDisable
 * unregisters. It joins the league's table of levels with the player's own record, and ShowBar
 * writes the result to whichever optional parts are set. DisplayRewards swaps this view for the
 * chest with two opposite folds.
 */
#include "screens/menu/leagues/LeagueDisplayer.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/LeagueData.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/leagues/LeagueInfoPanel.h"
#include "screens/shared/chests/RewardChest.h"
#include "screens/shared/notices/LeagueDivisionData.h"

namespace cb {
namespace {

void Unfold(Node& a_part, bool a_isShown)
{
    // A fold still running towards the other height would work against the new one.
    KillTweens(a_part);
    TweenScale(a_part, Vec2{1, a_isShown ? 1 : 0}, 0.5f);
}

} // namespace

void LeagueDisplayer::Describe(Type<LeagueDisplayer>& a_type)
{
    a_type.Required("leagueGuid", &LeagueDisplayer::leagueGuid);
    a_type.Optional("leagueName", &LeagueDisplayer::leagueName);
    a_type.Field("divisionIcon", &LeagueDisplayer::divisionIcon);
    a_type.Optional("divisionBarText", &LeagueDisplayer::divisionBarText);
    a_type.Optional("divisionBarValue", &LeagueDisplayer::divisionBarValue);
    a_type.Field("rewardChest", &LeagueDisplayer::rewardChest);
    a_type.Field("rewardRtrsf", &LeagueDisplayer::rewardRtrsf);
    a_type.Field("LeagueinfoRtrsf", &LeagueDisplayer::LeagueinfoRtrsf);
    a_type.Required("leagueDivisionData", &LeagueDisplayer::leagueDivisionData);
    a_type.Action("DisplayLeagueInfo", &LeagueDisplayer::DisplayLeagueInfo);
}

void LeagueDisplayer::OnEnable()
{
    Core::Instance().eventManager->RegisterEvent("RefreshLeagueData", *this, &LeagueDisplayer::RefreshLeagueInfo);
    // Events raised while this was disabled did not reach it, so the current state is read at
    // once.
    RefreshLeagueInfo();
}

void LeagueDisplayer::OnDisable()
{
    if (EventManager* events = Core::Instance().eventManager)
        events->UnregisterAll(*this);
}

void LeagueDisplayer::RefreshLeagueInfo()
{
    const auto league = GameUtility::GetLeague(leagueGuid);
    if (!league)
        return;
    if (leagueName)
        leagueName->SetKey(league->label);

    const auto known = Self().GetLeagueData(leagueGuid);
    // Without a record the league is still named, but the bar is empty and the picture is off.
    if (!known) {
        divisionIcon->SetEnabled(false);
        ShowBar(0, "-");
        return;
    }
    // A change of points is announced before the division that follows from it is worked out.
    LeagueData standing = *known;
    // Works on the copy, so the profile's own record stays as it was.
    standing.RefreshCache();
    // No division yet reads as the first; one beyond the table has no picture.
    const LeagueDivisionData::DivisionData* division =
        leagueDivisionData->Find(std::max<int64_t>(standing.currentDivision, 1));
    divisionIcon->sprite = division ? division->icon : nullptr;
    divisionIcon->SetEnabled(division != nullptr);

    // The last level's threshold is taken as the top, so the levels must ascend. A league without
    // levels has a top of 0, which 0 points already reach: the bar is full and reads "0/0".
    const int32_t top = league->levels.empty() ? 0 : league->levels.back().threshold;
    if (standing.points >= top) {
        ShowBar(1, Format("{0}/{1}", standing.points, top));
        return;
    }
    // The bar covers the current step only, while the text shows the totals. With 130 points
    // between 100 and 200 it fills to 30 / 100 = 0.3 and reads "130/200". The floor of 1 keeps the
    // division valid when both ends are equal.
    const int32_t span = std::max(standing.nextStepPoints - standing.lastStepPoints, 1);
    ShowBar(static_cast<float>(standing.points - standing.lastStepPoints) / static_cast<float>(span),
            Format("{0}/{1}", standing.points, standing.nextStepPoints));
}

void LeagueDisplayer::ShowBar(float a_fill, const std::string& a_text)
{
    if (divisionBarValue)
        divisionBarValue->fillAmount = Clamp01(a_fill);
    if (divisionBarText)
        divisionBarText->SetText(a_text);
}

void LeagueDisplayer::DisplayLeagueInfo()
{
    UIManager& panels = *Core::Instance().uiManager;
    auto* panel = panels.GetPanel<LeagueInfoPanel>("LeagueInfoPanel");
    const auto league = GameUtility::GetLeague(leagueGuid);
    // Checked before anything opens, so an unknown league does not bring up an empty panel.
    if (!panel || !league)
        return;
    panels.DisplayPanel(panel);
    // Has to come before SetValue, which measures the points against the thresholds stored here.
    panel->SetLeague(*league);
    // The pointer need only last for this statement, as the ladder does not keep it. Null reads as
    // 0 points.
    panel->SetValue(Self().GetLeagueData(leagueGuid).get(), true);
}

void LeagueDisplayer::DisplayRewards(bool a_value)
{
    Unfold(rewardRtrsf->GetNode(), a_value);
    Unfold(LeagueinfoRtrsf->GetNode(), !a_value);
    rewardChest->AvailableReward(a_value);
}

} // namespace cb
