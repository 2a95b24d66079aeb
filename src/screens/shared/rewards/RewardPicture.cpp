/*
 * Turns a reward into one of four views: an icon, a card, a chest or an avatar. Show for a content
 * record settles what the record names, then hands most cases to Show for a type and a name, which
 * picks the view. Each path runs Clear before it switches a view on, so these methods leave at
 * most one active. No other record is kept of what is shown: IsEmpty reads the active flags of the
 * four nodes.
 */
#include "screens/shared/rewards/RewardPicture.h"

#include "core/Core.h"
#include "core/widgets/AvatarAssets.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/base/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/cards/Card.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/currency/CurrencyStepAmountRenderer.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {

void RewardPicture::Describe(Type<RewardPicture>& a_type)
{
    a_type.Field("iconImage", &RewardPicture::iconImage);
    a_type.Field("cardDisplayer", &RewardPicture::cardDisplayer);
    a_type.Field("chestObject", &RewardPicture::chestObject);
    a_type.Field("avatar", &RewardPicture::avatar);
    a_type.Required("currencyStepAmountRenderer", &RewardPicture::currencyStepAmountRenderer);
    a_type.Required("lifeIcon", &RewardPicture::lifeIcon);
    a_type.Required("experienceIcon", &RewardPicture::experienceIcon);
    a_type.Required("surpriseIcon", &RewardPicture::surpriseIcon);
    a_type.Required("pieceIcons", &RewardPicture::pieceIcons);
}

void RewardPicture::Show(const RewardContent& a_content, ECardDisplayPreset a_preset)
{
    const EGainType type = GameUtility::ParseGainType(a_content.type);
    const std::string subject = RewardSubject(a_content);
    if (a_content.type == "random") {
        ShowSprite(surpriseIcon);
    } else if (type == EGainType::CardPiece && subject.empty()) {
        // Pieces of a card yet to be drawn have no name to look up, so the rarity of the first
        // guarantee picks the icon. pieceIcons needs an entry for each rarity that can come out of
        // this, as at() throws beyond the end.
        const Content* guarantee = ItemAt(a_content.guarantees, 0);
        ShowSprite(pieceIcons.at(static_cast<size_t>(GameUtility::ParseRarity(guarantee ? guarantee->data : ""))));
    } else {
        // For "cardpiece_Deputy" with data "10", "Deputy" is passed on and the amount plays no
        // part in the picture. Without a subject, the data itself is the name or the amount.
        Show(type, subject.empty() ? a_content.data : subject, a_preset);
    }
}

void RewardPicture::Show(EGainType a_type, const std::string& a_data, ECardDisplayPreset a_preset)
{
    const Core& core = Core::Instance();
    // Clearing before the lookups means that a frame, portrait, booster or product that is not
    // found leaves the picture empty, not showing the previous reward.
    Clear();
    switch (a_type) {
    case EGainType::AvatarFrame:
        if (const auto frame = LoadDataAsset<AvatarFrame>(a_data))
            ShowAvatar(nullptr, frame.get());
        break;
    case EGainType::AvatarPortrait:
        // A portrait is set in the frame that Self() wears, while a frame above is shown around no
        // portrait.
        if (const auto portrait = LoadDataAsset<AvatarPortrait>(a_data))
            ShowAvatar(portrait.get(), Self().frame.get());
        break;
    case EGainType::Card:
    case EGainType::CardPiece:
        ShowCard(core.cardManager->GetCardByName(a_data), CardDisplayer::kNoLevel, a_preset);
        break;
    case EGainType::Chest:
        chestObject->SetImgs(a_data);
        chestObject->SetActive(true);
        break;
    case EGainType::Booster:
        if (const auto item = core.inventoryManager->GetItem(a_data))
            ShowSprite(item->icon);
        break;
    case EGainType::Life:
        ShowSprite(lifeIcon);
        break;
    case EGainType::Experience:
        ShowSprite(experienceIcon);
        break;
    case EGainType::ShopProduct:
        // A product that unlocks another one is not followed: the two could name each other.
        if (const RewardContent* content = FirstContentOfProduct(a_data);
            content && GameUtility::ParseGainType(content->type) != EGainType::ShopProduct)
            Show(*content, a_preset);
        break;
    default:
        // Without a hyphen, find gives npos, and npos + 1 wraps to 0, so "250" is passed whole. In
        // "50-100" the hyphen is at 2, so the text from 3 on, "100", chooses the sprite.
        ShowSprite(currencyStepAmountRenderer->GetSprite(a_type, a_data.substr(a_data.find('-') + 1)));
    }
}

void RewardPicture::ShowCard(std::shared_ptr<Card> a_card, uint8_t a_level, ECardDisplayPreset a_preset)
{
    Clear();
    cardDisplayer->SetActive(true);
    cardDisplayer->SetCardInfos(std::move(a_card), a_level, a_preset);
}

void RewardPicture::ShowSprite(std::shared_ptr<const Sprite> a_sprite)
{
    Clear();
    // This test has to come before the move below, which leaves a_sprite null.
    iconImage->SetActive(a_sprite != nullptr);
    iconImage->sprite = std::move(a_sprite);
}

// Relies on Show having cleared the other views. The portrait's own node is switched each time,
// because a frame shown alone hides it and the next portrait needs it back.
void RewardPicture::ShowAvatar(const AvatarPortrait* a_portrait, const AvatarFrame* a_frame)
{
    avatar->DisplayFrame(a_frame);
    avatar->DisplayPortrait(a_portrait);
    avatar->portrait->SetActive(a_portrait != nullptr);
    avatar->SetActive(true);
}

void RewardPicture::Clear()
{
    iconImage->SetActive(false);
    cardDisplayer->SetActive(false);
    chestObject->SetActive(false);
    avatar->SetActive(false);
}

bool RewardPicture::IsEmpty() const
{
    return !iconImage->GetNode().IsActive() && !cardDisplayer->GetNode().IsActive() &&
           !chestObject->GetNode().IsActive() && !avatar->GetNode().IsActive();
}

} // namespace cb
