// The stage of the reward reveal: a chest that drops, opens, and throws out one reward at a time.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "playerdata/records/RewardRecords.h"
#include "screens/shared/reveal/RevealQueue.h"
#include "screens/shared/rewards/TweeningData.h"

namespace cb {

class AnchoredRect;
class Animator;
class CardPieceGauge;
class ChestObject;
class CurrencyTab;
class Image;
class LocalizedText;
class RewardPicture;
class Text;

class RewardView : public Component {
public:
    static void Describe(Type<RewardView>& a_type);

    // Prepares a reward, which stays in the chest until the animation lets it out.
    void OnDisplay(const RevealQueue::Turn& a_turn);
    void OnClickNext();
    void OnHide();
    // Lets the currency bar show the thunes or the mojo of a reward.
    static void ReleaseCurrency(const RevealQueue::Reward& a_reward);

    // Called by the chest's animation.
    void RefreshClosedSprites();
    void RefreshOpennedSprites();
    void DoMoveRewardContent();
    void RewardIsReadyToOpen() { rewardIsReadyToOpen = true; }
    void DisplayNextReward();

    Ref<Image> back;
    std::vector<Color> backColors;
    Ref<AnchoredRect> content;
    Ref<RewardPicture> picture;
    Ref<Image> halo; // Behind the reward, in the colour of a card's rarity.
    Color haloColor;
    std::vector<Color> rarityColors;
    float clickNextDuration = 0; // How long a lesson waits before it points at the tap.
    TweeningData scaleOpenPanel;
    Ref<CardPieceGauge> cardCountProgressionContent;
    Ref<ChestObject> chestObject;
    Ref<AnchoredRect> rewardContent;
    Ref<AnchoredRect> finalPosRewardContent;
    Vec2 rewardOffset{0, -130};
    float doMoveRewardDuration = 1;
    Ref<Node> rewardTextCountContent;
    Ref<Text> rewardCountText;
    Ref<Text> valueText;
    Vec2 titleAnchoredPosX{0}; // Beside anything else, and beside a card.
    Ref<AnchoredRect> titleContent;
    Ref<LocalizedText> nameText;
    Ref<CurrencyTab> currencyTab;
    bool rewardIsReadyToOpen = false;
    Vec2 hideCurrencyPos{0, 100};
    Vec2 displayedCurrencyPos{0, -40};

private:
    void Open();
    void StartAnim();
    void DisplayCurrentReward(const RevealQueue::Reward& a_reward);
    void SetCard(const std::string& a_name, uint8_t a_level, const std::string& a_valueLine);
    void SetCardPiece(const std::string& a_json);
    void SetIconData(EGainType a_gainType, const std::string& a_data, const std::string& a_valueLine);
    void MoveRewardHasFinished();
    void ResetTrsfrSettings();
    void SlideTab(EGainType a_currency, Vec2 a_to);
    void FadeBackdrop(float a_alpha);
    Animator& ChestAnim() const;

    RevealQueue::Reward m_currentReward;
    std::string m_animName;
    std::string m_rewardSound;
    bool m_rewardIsACard = false;
    bool m_isAFirstReward = true;
};

} // namespace cb
