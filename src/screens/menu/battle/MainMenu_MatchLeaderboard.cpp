/*
 * Shows one of four states, loading, no clan, no data or the rows, and sizes the board to fit. The
 * public Display methods all go through DisplayState, which switches the nodes, sets the height
 * and rebuilds the layout. DisplayData first fills a reused list of row items, formatting each
 * value by leaderboardType, so UpdateLeaderboardType has to be called before it.
 */
#include "screens/menu/battle/MainMenu_MatchLeaderboard.h"

#include "core/EScoreUnit.h"
#include "core/utility/GameUtility.h"
#include "core/widgets/CyclicButton.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "screens/menu/battle/MainMenu_MatchLeaderboardItem.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {
namespace {

// Times have a format of their own; scores and badges share the spaced number, and badges add an
// inline sprite tag.
std::string FormatResult(uint32_t a_value, ELeaderboardType a_type)
{
    if (a_type == ELeaderboardType::Time)
        return GameUtility::GetFormattedScore(a_value, EScoreUnit::Time);
    const std::string number = GameUtility::SpacedScore(a_value, 0);
    return a_type == ELeaderboardType::Badges ? number + " <sprite name=tchotcho>" : number;
}

} // namespace

void MainMenu_MatchLeaderboard::Describe(Type<MainMenu_MatchLeaderboard>& a_type)
{
    a_type.Field("contentRtrsf", &MainMenu_MatchLeaderboard::contentRtrsf);
    a_type.Field("itemTemplate", &MainMenu_MatchLeaderboard::itemTemplate);
    a_type.Field("leaderboardRtrsf", &MainMenu_MatchLeaderboard::leaderboardRtrsf);
    a_type.Field("loadingObj", &MainMenu_MatchLeaderboard::loadingObj);
    a_type.Field("noClanObj", &MainMenu_MatchLeaderboard::noClanObj);
    a_type.Field("noDataObj", &MainMenu_MatchLeaderboard::noDataObj);
    a_type.Field("leaderboardObj", &MainMenu_MatchLeaderboard::leaderboardObj);
    a_type.Field("scopeCyclicButton", &MainMenu_MatchLeaderboard::scopeCyclicButton);
    a_type.Field("typeCyclicButton", &MainMenu_MatchLeaderboard::typeCyclicButton);
    a_type.Field("topHeight", &MainMenu_MatchLeaderboard::topHeight);
    a_type.Field("defaultHeight", &MainMenu_MatchLeaderboard::defaultHeight);
    a_type.Field("itemHeight", &MainMenu_MatchLeaderboard::itemHeight);
}

void MainMenu_MatchLeaderboard::UpdateTypeDropdown()
{
    // Cleared first, so that repeated calls do not pile up the same two options.
    typeCyclicButton->ClearOptions();
    typeCyclicButton->AddOptions({"KEY_GENERIC_BEST_SCORE", "KEY_GENERIC_BEST_TIME"});
}

void MainMenu_MatchLeaderboard::DisplayData(const std::vector<LeaderboardRow>& a_rows)
{
    // Matches the number of items to the rows, as the loop below takes the item at each row's
    // index.
    FitCopies(m_items, itemTemplate, a_rows.size());
    for (size_t index = 0; index < a_rows.size(); ++index) {
        MainMenu_MatchLeaderboardItem& item = *m_items[index];
        const LeaderboardRow& row = a_rows[index];
        // Rows go downwards from 0: with an itemHeight of 80, the third row is at -160.
        item.rtrsf->SetPosition({0, -itemHeight * static_cast<float>(index)});
        item.SetData(row.position, row.nickname, FormatResult(row.value, leaderboardType), row.guid);
        // Shades every second row, starting with the second.
        item.fade->SetActive(index % 2 == 1);
    }
    DisplayState(*leaderboardObj, a_rows.empty() ? defaultHeight : itemHeight * static_cast<float>(a_rows.size()));
    // Has to follow DisplayState, which has just hidden this node. An empty ranking thus shows the
    // no-data text together with the empty board, at the default height.
    noDataObj->SetActive(a_rows.empty());
}

void MainMenu_MatchLeaderboard::DisplayState(const Node& a_shown, float a_rowsHeight)
{
    // Compares addresses, so a_shown must be one of these four nodes for anything to stay visible.
    for (Node* state : {&*loadingObj, &*noClanObj, &*noDataObj, &*leaderboardObj})
        state->SetActive(state == &a_shown);
    // With a topHeight of 120 and five rows of 80, the height is 520. The layout is rebuilt last,
    // once the new height and position are set.
    leaderboardRtrsf->SetHeight(topHeight + a_rowsHeight);
    leaderboardRtrsf->SetY(0);
    contentRtrsf->RebuildLayout();
}

} // namespace cb
