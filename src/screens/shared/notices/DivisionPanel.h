// Announces a change of league badges, and the promotion or demotion that comes of it.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/CollectionViews.h"
#include "screens/shared/rewards/TweeningData.h"

namespace cb {

class Animator;
class Image;
class LeagueProgression;
class LocalizedText;
class Text;
struct LeagueDivisionData;

class DivisionPanel : public UIPanel, public DivisionView {
public:
    static void Describe(Type<DivisionPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;
    // Also enters the change in the player's standing. A league that is not known changes nothing.
    void SetData(int32_t a_badges, const std::string& a_leagueGuid) override;
    // Ends the count if it is running, and otherwise closes.
    void TapOnContinued();

    // Called by the notice's animation.
    void ChangeData();
    void PlayExplosion();

    Ref<Image> background;
    Ref<Animator> panelAnimator;
    Ref<LocalizedText> leagueName;
    Ref<LocalizedText> divisionName;
    Ref<Text> changeText;
    Ref<LeagueProgression> leagueProgression;
    Ref<Node> panelContent;
    std::shared_ptr<const LeagueDivisionData> leagueDivisionData;
    TweeningData panelScale;
    TweeningData bgFadeTweeningData;
    Ref<Image> animationIcon;
    std::vector<Ref<Node>> particlesExplosion; // For a gain, and for a loss.

private:
    // The animation's parameter "state".
    enum class ELook { Closed, Gain, Loss, Skipped };

    void SetLook(ELook a_look);
    void InitFadeBackground();
    void ScaleIn();
    void PlayLvlUpOrDownSound();
    void HideExplosions();
    void StopTweens();
    void DeactivatePanel();

    bool m_isLoss = false;
    bool m_changesDivision = false;
    bool m_isClosing = false;
};

} // namespace cb
