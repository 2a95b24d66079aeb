// Shows what a reward step holds, when it cannot be claimed yet or has been already.
#pragma once

#include "playerdata/records/RewardRecords.h"
#include "story/overlay/Story_ScalingPopUp.h"

namespace cb {

class AvatarFrameItem;
class AvatarPortraitItem;
class CurrencyStepAmountRenderer;
class RewardTile;
class Story_CardItem;
class Story_SimpleItem;
struct RaritySpritesData;

class Story_RewardClaimedPopUp : public Story_ScalingPopUp {
public:
    static void Describe(Type<Story_RewardClaimedPopUp>& a_type);

    // Each reward gets the row of its kind, in order; experience gets none.
    void Display(const std::vector<RewardContent>& a_rewards);

    Ref<Story_SimpleItem> simpleItemTemplate;
    Ref<Story_CardItem> cardItemTemplate;
    Ref<AvatarFrameItem> frameTemplate;
    Ref<AvatarPortraitItem> portraitTemplate;
    // For a chest or a life, which have no picture by amount: the reward tile of the other screens shows them.
    Ref<RewardTile> tileTemplate;
    std::shared_ptr<const CurrencyStepAmountRenderer> currencyStepAmountRenderer;
    std::shared_ptr<const RaritySpritesData> raritySpritesData;

private:
    // False for pieces that name neither a card nor a rarity: the preview stops there.
    bool AddPieces(const RewardContent& a_reward);
    void AddBooster(const RewardContent& a_reward);
    void AddAmount(const RewardContent& a_reward, EGainType a_type);
};

} // namespace cb
