/*
 * Fills a row from a shared MatchInfo, which it holds on to so that the detail pop-up and the
 * fallback offer can use the same match later. Show is the usual way in: it stores the match and
 * calls RefreshUI, which looks up the criteria, the preview and the rank icon. Visibility is
 * separate, and callers set it through SetActivationState.
 */
#include "screens/menu/battle/MainMenu_MatchItem.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/matchinfo/MatchPreview.h"
#include "screens/menu/battle/MatchDetailPopupPanel.h"

namespace cb {
namespace {

constexpr std::string_view kUnrankedLeagues[] = {"d6927319-90a3-407d-a3a5-4c12f8f0d808",
                                                 "e3af0bbe-2702-4a58-9b26-bbf3906414f3"};
// By ELeaderboardType.
constexpr std::string_view kRankIcons[] = {"Icon_Rank_Badge_01", "Icon_Rank_Score_01", "Icon_Rank_Time_01"};

} // namespace

void MainMenu_MatchItem::Describe(Type<MainMenu_MatchItem>& a_type)
{
    a_type.Field("selection", &MainMenu_MatchItem::selection);
    a_type.Field("mapPreview", &MainMenu_MatchItem::mapPreview);
    a_type.Field("matchName", &MainMenu_MatchItem::matchName);
    a_type.Field("option", &MainMenu_MatchItem::option);
    a_type.Field("rankObj", &MainMenu_MatchItem::rankObj);
    a_type.Field("rank", &MainMenu_MatchItem::rank);
    a_type.Field("rankIcon", &MainMenu_MatchItem::rankIcon);
    a_type.Action("DisplayDetail", &MainMenu_MatchItem::DisplayDetail);
}

void MainMenu_MatchItem::Show(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo)
{
    matchInfo = std::move(a_matchInfo);
    RefreshUI();
}

void MainMenu_MatchItem::RefreshUI()
{
    // The previous match's texts and images stay in place, so a caller that shows null should also
    // hide the row, as MainMenu_BattleButton does.
    if (!matchInfo)
        return;
    const Core& core = Core::Instance();
    const MatchRecord& match = matchInfo->info;
    matchName->SetKey(match.label);
    const Criteria* criteria = core.tempStorage->GetMatchmakingCriteria(match.selectionCriteria);
    // Criteria that cannot be found leave their own name as the key.
    option->SetKey(criteria ? criteria->label : match.selectionCriteria);
    mapPreview->sprite = LoadMatchPreview(match.gifName);

    // A match counts as ranked unless its league is one of the two listed; the others skip the
    // rank and its icon.
    const bool isRanked = !Contains(kUnrankedLeagues, match.league);
    rankObj->SetActive(isRanked);
    if (!isRanked)
        return;
    rank->SetText(std::to_string(matchInfo->rank));
    // A rankOrigin of value 1 picks "Icon_Rank_Score_01". If the table has no entry for it, the
    // icon keeps its current sprite.
    if (const std::string_view* icon = ItemAt(kRankIcons, static_cast<int>(match.rankOrigin)))
        rankIcon->sprite = core.assetLoader->GetAssetFromBundle<Sprite>(*icon, "graphics/ui");
}

void MainMenu_MatchItem::SetActivationState(bool a_value)
{
    activeItem = a_value;
    SetActive(a_value);
}

void MainMenu_MatchItem::DisplayDetail()
{
    MatchDetailPopupPanel::Preview(matchInfo);
}

} // namespace cb
