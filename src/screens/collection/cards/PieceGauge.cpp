/*
 * Draws a bar and a label from the pieces held and the cost of the step at the given level.
 */
#include "screens/collection/cards/PieceGauge.h"

#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/cards/Card.h"

namespace cb {

void PieceGauge::Describe(Type<PieceGauge>& a_type)
{
    a_type.Field("cardCountProgressionBar", &PieceGauge::cardCountProgressionBar);
    a_type.Field("cardCountText", &PieceGauge::cardCountText);
    a_type.Field("gatheringColor", &PieceGauge::gatheringColor);
    a_type.Field("fullColor", &PieceGauge::fullColor);
}

void PieceGauge::Show(const Card& a_card, uint8_t a_level)
{
    SetActive(a_card.Owned());
    // Entry a_level is the step from that level to the next, so at the last level there is none
    // and step is null.
    const UpgradeData* step = ItemAt(a_card.upgradeData, a_level);
    const int32_t pieces = a_card.PieceCount();
    // With 5 of 20 pieces the fill is 0.25. Without a step it is 0, which keeps gatheringColor
    // beside the word MAX.
    const float fill = step ? InverseLerp(0, static_cast<float>(step->cardPiecesCost), static_cast<float>(pieces)) : 0;
    cardCountProgressionBar->fillAmount = fill;
    cardCountProgressionBar->color = fill < 1 ? gatheringColor : fullColor;
    cardCountText->SetText(step ? Format("{0} / {1}", pieces, step->cardPiecesCost) : "MAX");
}

} // namespace cb
