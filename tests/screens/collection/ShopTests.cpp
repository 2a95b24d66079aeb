/*
 * Checks how shop products are suggested, grouped, shown and refreshed on the collection screens.
 * The tests stock the shop or change the player's resources, drive a loaded panel with clicks,
 * purchase results or a named event, and read the outcome back from texts and active nodes. Those
 * nodes are found by path, so renaming one in a panel breaks the tests that read it. The pack
 * suggestion and the grouping of pieces are static functions, called without loading a panel.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "playerdata/Announce.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/inventory/InventoryItemDetailPanel.h"
#include "screens/collection/inventory/InventoryPanel.h"
#include "screens/collection/inventory/InventoryPanel_Item.h"
#include "screens/collection/inventory/InventoryPanel_ItemDetailPopup.h"
#include "screens/collection/shop/ShopDetailPopupPanel.h"
#include "screens/collection/shop/ShopDetail_SimpleItem.h"
#include "screens/collection/shop/ShopProductItem.h"
#include "tests/screens/collection/CollectionTest.h"

namespace cb {

namespace {

class ShopTest : public CollectionTest {
protected:
    // Builds a promo product that holds 50 thunes. Only the guid and the picture vary, so two of
    // these differ on a tile by nothing else unless the test changes them.
    static ProductRecord Pictured(std::string a_guid, std::string a_visual)
    {
        ProductRecord product = Product(std::move(a_guid), "promo", "thune", "50");
        product.visual = std::move(a_visual);
        return product;
    }
};

TEST_F(ShopTest, SuggestsTheFirstPackThatCoversTheGapOrElseTheLargest)
{
    // Asked before this test stocks anything, so there is no pack to suggest and the result is
    // empty.
    EXPECT_FALSE(ShopDetailPopupPanel::GetPackResource("mojo", 1));
    // An amount that is no number and a pack of another resource are passed over. The rest are
    // deliberately out of order of size: a gap of 200 gives Large (500), which comes before Medium
    // (250) in the stock, so the first that covers it wins and not the tightest. A gap of 100 is
    // covered by exactly 100. Nothing covers 1000, and of the two packs of 500 the earlier is
    // kept.
    Stock({Product("Unreadable", "mojo", "mojo", "lots"), Product("Thunes", "mojo", "thune", "9000"),
           Product("Small", "mojo", "mojo", "100"), Product("Large", "mojo", "mojo", "500"),
           Product("Medium", "mojo", "mojo", "250"), Product("AsLarge", "mojo", "mojo", "500")});
    for (const auto& [gap, guid] : {std::pair{100, "Small"}, {200, "Large"}, {1000, "Large"}})
        EXPECT_EQ(ShopDetailPopupPanel::GetPackResource("mojo", gap)->apiProduct.guid, guid) << gap;
}

TEST_F(ShopTest, PiecesArePreviewedByTheOneRarityTheyPromise)
{
    using EGroup = ShopDetail_SimpleItem::EGroup;
    const Content epic{.type = "rarity", .data = "epic"};
    // A plain cardpiece has a group only with exactly one guarantee, and that one a rarity: none,
    // two, or a named card give no group. A type that carries a card's name gives none even with a
    // rarity, while a chest needs no guarantee at all.
    const struct {
        const char* type;
        std::vector<Content> guarantees;
        std::optional<EGroup> group;
    } cases[] = {
        {"cardpiece", {epic}, EGroup::Other},
        {"cardpiece", {}, std::nullopt},
        {"cardpiece", {epic, epic}, std::nullopt},
        {"cardpiece", {{.type = "card", .data = "Deputy"}}, std::nullopt},
        {"cardpiece_Deputy", {epic}, std::nullopt},
        {"cardpiece_Deputy", {}, std::nullopt},
        {"chest", {}, EGroup::Other},
    };
    for (const auto& [type, guarantees, group] : cases) {
        SCOPED_TRACE(std::string(type) + " with " + std::to_string(guarantees.size()));
        EXPECT_EQ(ShopDetail_SimpleItem::GroupOf({.data = "12", .type = type, .guarantees = guarantees}), group);
    }
}

TEST_F(ShopTest, ComesBackToTheProductOnceTheSuggestedPurchaseHasEnded)
{
    Stock(
        {Product("Lives", "booster", "life", "3", {.mojo = 50, .thune = 300}), Product("Pack", "mojo", "mojo", "100")});
    const auto& popup = Load<ShopDetailPopupPanel>("ShopDetailPopupPanel");
    const auto pressThune = [] { NodeAt("ShopDetailPopupPanel/Buy").Get<Button>()->Click(); };
    // Lives can be paid with 50 mojo or 300 thunes, which is what makes the two balances below
    // behave differently although both hold only 100 thunes.
    ProductPopup::Open(core().shopManager->GetShopProduct("Lives"));

    // With the mojo for the other price, no pack is offered.
    Self().UpdatePlayerResources(100, 60);
    pressThune();
    EXPECT_EQ(TextAt("Item_0/Caption"), "3 Lives");

    // With 10 mojo the other price is out of reach too. The gap is 50 - 10 = 40, which the
    // description must name, and the pack of 100 takes the product's place in the pop-up.
    Self().UpdatePlayerResources(100, 10);
    pressThune();
    EXPECT_EQ(TextAt("Item_0/Caption"), "100");
    EXPECT_NE(TextAt("ShopDetailPopupPanel/Description").find("40"), std::string::npos);
    // Suggesting the pack must not buy it.
    EXPECT_FALSE(core().shopManager->IsPurchaseInProgress());

    // Results are handed straight to the manager. The first success ends the detour and brings
    // Lives back; the second arrives with Lives itself on show and closes the pop-up.
    core().shopManager->OnPurchaseResult(true);
    EXPECT_EQ(TextAt("Item_0/Caption"), "3 Lives");
    core().shopManager->OnPurchaseResult(true);
    EXPECT_FALSE(popup.isDisplay);
}

TEST_F(ShopTest, AReusedTileKeepsNothingOfItsFormerProduct)
{
    ProductRecord chest = Pictured("Chest", "Icon_Shop_Chest_Iron");
    chest.discount = 20;
    Stock({chest, Pictured("Coins", "Icon_Shop_Thune_01"), Product("Unlisted", "card", "card", "Deputy")});
    core().uiManager->DisplayPanel(&Load("ShopTabPanel"));
    // The reference is kept across the refresh, so the later checks look at the same tile after it
    // has passed from the chest to Coins, not at a new one.
    const auto& tile = Require(NodeAt("Deals/Products").Child(1).Get<ShopProductItem>());
    ASSERT_TRUE(tile.isLoaded);
    // Follows from the discount of 20, which Coins does not have.
    EXPECT_TRUE(tile.promoContent->IsActive());

    // The chest leaves before its picture has come.
    chest.available = false;
    Stock({chest});
    // Leaves time for the chest's picture to arrive late. If it were still applied, the Chest node
    // would be active again on a tile that now shows Coins.
    Pass(0.5);
    EXPECT_EQ(tile.shopProduct->apiProduct.guid, "Coins");
    EXPECT_FALSE(tile.promoContent->IsActive());
    EXPECT_FALSE(tile.GetNode().Find("Chest")->IsActive());
    EXPECT_TRUE(tile.GetNode().Find("Resource")->IsActive());
    // The card is the one product here that is no promo, and it must not open the Packs section.
    EXPECT_FALSE(IsShown("ShopTabPanel/Packs"));
}

TEST_F(ShopTest, OffersThatCannotBeComparedShowNoDiscount)
{
    // Five costs 50 / 5 = 10 mojo a life and Ten costs 80 / 10 = 8, hence the 20% off on the
    // second row. None has a quantity of zero and so no price for each life; ForThunes has no mojo
    // price to compare.
    Stock({Product("Five", "booster", "life", "5", {.mojo = 50}), Product("Ten", "booster", "life", "10", {.mojo = 80}),
           Product("None", "booster", "life", "0", {.mojo = 10}),
           Product("ForThunes", "booster", "life", "1", {.thune = 90})});
    auto& page = Load<InventoryItemDetailPanel>("InventoryItemDetailPanel");
    core().uiManager->DisplayPanel(&page);
    page.SetLifeData();

    EXPECT_EQ(TextAt("Offer_1/Discount"), "-20%");
    for (const std::string row : {"Offer_0", "Offer_1", "Offer_2", "Offer_3"})
        EXPECT_EQ(IsShown(row + "/Discount"), row == "Offer_1") << row;
}

TEST_F(ShopTest, AShopRefreshKeepsTheHighlightOnTheEntryThatTheSheetShows)
{
    auto& panel = Load<InventoryPanel>("InventoryPanel");
    core().uiManager->DisplayPanel(&panel);
    const auto refresh = [](int a_lives) {
        // The count is written directly, so the panel learns of it only through the event. The
        // Stock texts below therefore prove that the refresh redraws the entries.
        core().inventoryManager->life = a_lives;
        Announce::Event("ShopRefreshed");
    };

    NodeAt("InventoryPanel/Life").Get<InventoryPanel_Item>()->OnClick();
    Pass(0.5);
    refresh(4);
    EXPECT_TRUE(IsShown("InventoryPanel/Life/Highlight"));
    // Zero is where the drawer rests when open; a refresh must not send it away.
    EXPECT_EQ(NodeAt("InventoryPanel/Drawer").Get<AnchoredRect>()->Y(), 0);
    EXPECT_EQ(TextAt("InventoryPanel/Life/Stock"), "4");

    // Closing the sheet gives up the highlight. The next refresh still updates the stock to 5 but
    // must not light the entry again.
    NodeAt("InventoryPanel/Drawer").Get<InventoryPanel_ItemDetailPopup>()->Close();
    refresh(5);
    EXPECT_FALSE(IsShown("InventoryPanel/Life/Highlight"));
    EXPECT_EQ(TextAt("InventoryPanel/Life/Stock"), "5");
}

} // namespace

} // namespace cb
