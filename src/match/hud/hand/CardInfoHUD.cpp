/*
 * Fills the bubble from a hand card, places it level with that card and animates its scale. The
 * scale alone opens and closes it: HideCardInfo leaves the content in place while the bubble
 * shrinks.
 */
#include "match/hud/hand/CardInfoHUD.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CharacInfoDisplayer.h"
#include "match/hud/cardview/CharacInfoItem.h"
#include "match/hud/hand/GameCard.h"
#include "match/hud/hand/GenericCardHUD.h"
#include "playerdata/cards/CardManager.h"

namespace cb {
namespace {

constexpr float kRowHeight = 50;
constexpr float kHeaderHeight = 55;
constexpr float kGap = 20;
constexpr float kScaleSeconds = 0.25f;

} // namespace

void CardInfoHUD::Describe(Type<CardInfoHUD>& a_type)
{
    a_type.Field("cardInfoRtrsf", &CardInfoHUD::cardInfoRtrsf);
    a_type.Field("pinRtrsf", &CardInfoHUD::pinRtrsf);
    a_type.Field("characInfos", &CardInfoHUD::characInfos);
    a_type.Field("archetypeImage", &CardInfoHUD::archetypeImage);
    a_type.Field("cardInfoName", &CardInfoHUD::cardInfoName);
}

void CardInfoHUD::DisplayCardInfo(const GameCard* a_card)
{
    // The null test comes first, so an empty slot's cardData is read only from an existing card.
    if (!a_card || !a_card->cardData) {
        HideCardInfo();
        return;
    }
    const Card& card = *a_card->cardData;
    archetypeImage->sprite = Core::Instance().cardManager->GetCardIconFromType(card.archetype);
    cardInfoName->SetText(Loc(card.label));
    // The number of rows shown, which can be lower than the number of characteristics; the height
    // below follows it.
    const int rows = FillCharacItems(characInfos, card.characInfos, a_card->level);

    // With its pivot as high in it as the card is in the column, the bubble stays on the screen.
    const float height = SlotMiddle(*a_card);
    // Both anchors share one point on the right edge, at the card's fraction of the height.
    cardInfoRtrsf->SetAnchors({1, height}, {1, height});
    cardInfoRtrsf->SetPivot({0, height});
    cardInfoRtrsf->SetPosition({kGap, 0});
    // Four rows give 4 * 50 + 55 = 255.
    cardInfoRtrsf->SetHeight(static_cast<float>(rows) * kRowHeight + kHeaderHeight);
    // Uses the same fraction as the pivot, to keep the pin level with the card.
    pinRtrsf->SetAnchors({0, height}, {0, height});

    Node& bubble = cardInfoRtrsf->GetNode();
    // A closing animation may still be running and would fight the opening one. The bubble then
    // grows from nothing, even if it was already open for another card.
    KillTweens(bubble);
    bubble.SetUniformScale(0);
    // OutBack goes a little past full size before it settles.
    TweenScale(bubble, 1, kScaleSeconds).Ease(EEase::OutBack);
}

void CardInfoHUD::HideCardInfo()
{
    // Stops an opening animation midway, and the bubble shrinks from the scale it had reached.
    KillTweens(cardInfoRtrsf->GetNode());
    TweenScale(cardInfoRtrsf->GetNode(), 0, kScaleSeconds);
}

} // namespace cb
