/*
 * Adds a card to the shop tile: its art as the picture, and a panel with its details. The base
 * class decides when the art is cleared or requested, and RefreshData looks up the card that
 * DisplayCardInfo opens.
 */
#include "screens/collection/shop/ShopProductItem_Card.h"

#include "engine/scene/Type.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/shop/ShopProduct.h"
#include "screens/collection/cards/ArtDisplayer.h"
#include "screens/collection/cards/CardInfoPopupPanel.h"

namespace cb {

void ShopProductItem_Card::Describe(Type<ShopProductItem_Card>& a_type)
{
    a_type.Base<ShopProductItem>();
    a_type.Field("artDisplayer", &ShopProductItem_Card::artDisplayer);
    a_type.Action("DisplayCardInfo", &ShopProductItem_Card::DisplayCardInfo);
}

void ShopProductItem_Card::RefreshData()
{
    // SetProduct ends in this override, so m_card follows each change of product and is null
    // without one.
    ShopProductItem::RefreshData();
    m_card = shopProduct ? Core::Instance().cardManager->GetCardByName(shopProduct->apiProduct.visual) : nullptr;
}

void ShopProductItem_Card::DisplayCardInfo()
{
    MarkAsNotNew();
    if (m_card)
        CardInfoPopupPanel::Open(m_card, CardDisplayer::kNoLevel, false, shopProduct);
}

void ShopProductItem_Card::ClearPicture()
{
    artDisplayer->LoadArtData(nullptr);
}

// The art of "Card_Deputy" is "Art_Deputy".
void ShopProductItem_Card::RequestPicture()
{
    const std::string& visual = shopProduct->apiProduct.visual;
    // Drops the first four characters, whatever they are. The std::min matters for shorter names,
    // as substr throws when it starts past the end: "Ca" gives just "Art".
    const std::string name = "Art" + visual.substr(std::min(std::string_view("Card").size(), visual.size()));
    Request<ArtData>(name, "dataassets", [this](const auto& a_art) { artDisplayer->LoadArtData(a_art.get()); });
}

} // namespace cb
