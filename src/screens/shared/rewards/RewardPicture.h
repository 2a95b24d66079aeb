// The picture of any one reward, at any size. The template "RewardPicture" carries it.
#pragma once

#include "engine/scene/Component.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/records/RewardRecords.h"

namespace cb {

class Card;
class ChestObject;
class CurrencyStepAmountRenderer;
class Image;
class ProfileAvatar;
class Sprite;
struct AvatarFrame;
struct AvatarPortrait;

class RewardPicture : public Component {
public:
    static void Describe(Type<RewardPicture>& a_type);

    // Each of these replaces what was shown. What the content lacks, or has no picture for, shows nothing.
    void Show(const RewardContent& a_content, ECardDisplayPreset a_preset = ECardDisplayPreset::Reward);
    // a_data is a name, or the amount of a currency; of a range, the upper end counts.
    void Show(EGainType a_type, const std::string& a_data, ECardDisplayPreset a_preset = ECardDisplayPreset::Reward);
    void ShowCard(std::shared_ptr<Card> a_card, uint8_t a_level, ECardDisplayPreset a_preset);
    void ShowSprite(std::shared_ptr<const Sprite> a_sprite);
    void Clear();

    bool IsEmpty() const;

    Ref<Image> iconImage;
    Ref<CardDisplayer> cardDisplayer;
    Ref<ChestObject> chestObject;
    Ref<ProfileAvatar> avatar;
    std::shared_ptr<const CurrencyStepAmountRenderer> currencyStepAmountRenderer;
    std::shared_ptr<const Sprite> lifeIcon;
    std::shared_ptr<const Sprite> experienceIcon;
    std::shared_ptr<const Sprite> surpriseIcon;
    std::vector<std::shared_ptr<const Sprite>> pieceIcons; // By rarity, for pieces of a card that is yet to be drawn.

private:
    void ShowAvatar(const AvatarPortrait* a_portrait, const AvatarFrame* a_frame);
};

} // namespace cb
