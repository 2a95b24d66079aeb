// The ranking inside the match detail pop-up, or the reason why there is none.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/MatchRecords.h"

namespace cb {

class AnchoredRect;
class CyclicButton;
class MainMenu_MatchLeaderboardItem;

class MainMenu_MatchLeaderboard : public Component {
public:
    static void Describe(Type<MainMenu_MatchLeaderboard>& a_type);

    void DisplayLoading() { DisplayState(*loadingObj, defaultHeight); }
    void DisplayNoClanText() { DisplayState(*noClanObj, defaultHeight); }
    void DisplayNoData() { DisplayState(*noDataObj, defaultHeight); }
    void DisplayData(const std::vector<LeaderboardRow>& a_rows);
    // Offers the score and the time, and stands on the time.
    void UpdateTypeDropdown();
    void UpdateLeaderboardType(ELeaderboardType a_type) { leaderboardType = a_type; }

    Ref<AnchoredRect> contentRtrsf;
    Ref<MainMenu_MatchLeaderboardItem> itemTemplate;
    Ref<AnchoredRect> leaderboardRtrsf;
    Ref<Node> loadingObj;
    Ref<Node> noClanObj;
    Ref<Node> noDataObj;
    Ref<Node> leaderboardObj;
    Ref<CyclicButton> scopeCyclicButton;
    Ref<CyclicButton> typeCyclicButton;
    float topHeight = 0;
    float defaultHeight = 0;
    float itemHeight = 0;
    ELeaderboardType leaderboardType = ELeaderboardType::Score;

private:
    void DisplayState(const Node& a_shown, float a_rowsHeight);

    std::vector<Ref<MainMenu_MatchLeaderboardItem>> m_items;
};

} // namespace cb
