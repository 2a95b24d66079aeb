/*
 * Hands the types of the collection, hand, shop, inventory, profile and options screens to the
 * type registry in one pass. The types are passed as template arguments, so their headers have to
 * be included above, and a new type needs both its include and a place in one of the calls.
 */
#include "screens/collection/CollectionTypes.h"

#include "engine/scene/Type.h"
#include "screens/collection/cards/ArtDisplayer.h"
#include "screens/collection/cards/CardInfoPopupPanel.h"
#include "screens/collection/cards/PieceGauge.h"
#include "screens/collection/cards/RaritySpritesData.h"
#include "screens/collection/cards/UpgradeCardPanel.h"
#include "screens/collection/hands/CardCollection.h"
#include "screens/collection/hands/CardFilterToggle.h"
#include "screens/collection/hands/HandEditTabPanel.h"
#include "screens/collection/hands/HandSelectorButton.h"
#include "screens/collection/hands/UICardHandEdit.h"
#include "screens/collection/inventory/InventoryGoods.h"
#include "screens/collection/inventory/InventoryItemDetailPanel.h"
#include "screens/collection/inventory/InventoryItemDetailPanel_Item.h"
#include "screens/collection/inventory/InventoryPanel.h"
#include "screens/collection/inventory/InventoryPanel_Item.h"
#include "screens/collection/inventory/InventoryPanel_ItemDetailPopup.h"
#include "screens/collection/options/AccountPopupPanel.h"
#include "screens/collection/options/BugReportPanel.h"
#include "screens/collection/options/OptionsPanel.h"
#include "screens/collection/options/RedeemCodePanel.h"
#include "screens/collection/profile/AvatarShelf.h"
#include "screens/collection/profile/PlayerEditPopupPanel.h"
#include "screens/collection/shop/BuyButton.h"
#include "screens/collection/shop/BuyButtonGroup.h"
#include "screens/collection/shop/ShopBadge.h"
#include "screens/collection/shop/ShopDetailPopupPanel.h"
#include "screens/collection/shop/ShopDetail_SimpleItem.h"
#include "screens/collection/shop/ShopProductItem_Card.h"
#include "screens/collection/shop/ShopProductItem_Pack.h"
#include "screens/collection/shop/ShopProductItem_Small.h"
#include "screens/collection/shop/ShopProductList.h"
#include "screens/collection/shop/ShopTabPanel.h"
#include "screens/shared/avatar/AvatarFrameItem.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"

namespace cb {

void RegisterCollectionTypes(TypeRegistry& a_types)
{
    // ArtData has no header of its own name above; it comes in through one of the others, as
    // ShopProductResource does further down. CardInfoPopupPanel is the panel that CardInfoView in
    // CollectionViews.h is looked up under.
    a_types.Add<ArtData, ArtDisplayer, RaritySpritesData, PieceGauge, CardInfoPopupPanel, UpgradeCardPanel>();
    a_types.Add<CardFilterToggle, HandSelectorButton, UICardHandEdit, CardCollection, HandEditTabPanel>();
    a_types.Add<ShopProductItem_Card, ShopProductItem_Pack, ShopProductItem_Small, ShopProductResource>();
    a_types.Add<ShopProductList, ShopTabPanel, ShopBadge>();
    // The shop is spread over three calls only to keep the lines short; each type stands in just
    // one of them.
    a_types.Add<BuyButton, BuyButtonGroup, ShopDetail_SimpleItem, ShopDetailPopupPanel>();
    a_types.Add<InventoryGoods, InventoryPanel, InventoryPanel_Item, InventoryPanel_ItemDetailPopup>();
    // Easily confused with the line before: InventoryItemDetailPanel and
    // InventoryPanel_ItemDetailPopup are separate types with separate headers, and both need their
    // entry.
    a_types.Add<InventoryItemDetailPanel, InventoryItemDetailPanel_Item>();
    // The frame and portrait items live under screens/shared, not with the collection, but are
    // registered here.
    a_types.Add<AvatarFrameItem, AvatarPortraitItem, AvatarShelf, PlayerEditPopupPanel>();
    a_types.Add<OptionsPanel, AccountPopupPanel, RedeemCodePanel, BugReportPanel>();
}

} // namespace cb
