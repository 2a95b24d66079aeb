// The results of a match: its banner, then the score, the rewards, each team's figures and the way back to the menus.
#pragma once

#include "core/panels/UIPanel.h"
#include "gamelink/protocol/MatchFlowMessages.h"

#include <map>

namespace cb {

class AnchoredRect;
class Button;
class EndGameAnim;
class EndGameRewardAnim;
class EndGameTeamContainer;
class ScrollView;
class Text;
class TierDisplayer;

class EndGamePanel : public UIPanel {
public:
    struct Parts {
        bool matchDuration = false;
        bool continueButton = false;
        bool tiers = false;
        bool detailButton = false;
    };

    static void Describe(Type<EndGamePanel>& a_type);

    void SetPlayerSummary(const stc_PlayerSummary& a_summary);
    void SetMatchSummary(const stc_MatchSummary& a_summary);
    void ClearAllTeamContainer();

    void OnLoad() override;
    void OnDisplay() override;
    void DisplayParts(Parts a_parts);
    // The banner has ended.
    void OnAnimationEnd();

    void Continue();
    // 1 shows the score and the rewards, and 0 the teams below them.
    void SetScrollViewPos(float a_position);
    void SwitchDetails();
    void InstantiateRewardTextAnim(int a_amount, std::string_view a_spriteName);

    Ref<EndGameAnim> endGameAnim;
    Ref<EndGameTeamContainer> teamContainerTemplate;
    Ref<ScrollView> scrollview;
    Ref<Button> continueButton;
    Ref<Button> detailButton;
    Ref<Node> spectateButton; // For a player who is out of a match that goes on.
    Ref<Text> matchDurationText;
    Ref<Node> rewardContent;
    Ref<Text> rewardAnimationText;
    Ref<EndGameRewardAnim> endGameRewardAnim;
    Ref<Node> tierDisplayerRtrsf;
    Ref<TierDisplayer> tierDisplayer;
    Ref<Text> tierBonusText;

private:
    EndGameTeamContainer& TeamContainer(uint8_t a_teamId);
    // False when the match has no tiers to show.
    bool SetUpGauge();
    void FillGauge();
    void ShowNextBonus();
    void ShowRewards();
    // A drag let go between the two pages carries on to the nearer one.
    void SnapToPage();

    std::map<uint8_t, Ref<EndGameTeamContainer>> m_teamContainers;
    stc_PlayerSummary m_playerSummary;
    size_t m_curBonusIndex = 0;
    int32_t m_score = 0; // What the gauge is on its way to.
};

} // namespace cb
