/*
 * Exercises cards and hands, the shop, chests, lives and boosters through their managers. The
 * managers share one core, so a change made in one, such as a card marked as owned, is looked for
 * in another, such as the shop. Tests move the clock themselves, and compare the recorded requests
 * and store products with those expected.
 */
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/shop/ShopManager.h"
#include "tests/playerdata/PlayerDataTest.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Collection : PlayerDataTest {
    Collection()
    {
        cards.SetCards({{.name = "Card_Deputy", .category = "Gunner"},
                        {.name = "Longshot", .category = "Gunner"},
                        {.name = "Bison", .rarity = ERarity::Epic}});
        cards.MarkCardAsOwned("Card_Deputy", 2);
    }

    CardManager& cards = *core.cardManager;
    ShopManager& shop = *core.shopManager;
    InventoryManager& inventory = *core.inventoryManager;
};

TEST_F(Collection, AHandReadsOwnLevelsAndIsSpoiltByAnUnknownCard)
{
    Hand& hand = cards.GetCurrentModeHands().GetHandById(3);
    hand.SetHandSize(3);
    hand.SetCardInSlot(0, "Card_Deputy");
    hand.SetCardInSlot(1, "Bison", 4, 5);
    // Set without a level, the card reads the player's own level, 2; Bison keeps the 4 it was
    // given although it is not owned.
    EXPECT_EQ(hand.GetCardInSlotLevel(0), 2);
    EXPECT_EQ(hand.GetCardInSlotLevel(1), 4);
    EXPECT_EQ(hand.GetCardInSlot(3), nullptr);
    EXPECT_TRUE(cards.IsAllModeHandsValid());

    // The unfilled slot 2 did no harm, but an unknown card there spoils the hand until shrinking
    // it to two slots drops that slot.
    hand.SetCardInSlot(2, "Gone");
    EXPECT_FALSE(cards.IsAllModeHandsValid());
    hand.SetHandSize(2);
    EXPECT_TRUE(hand.IsValid());
    hand.Clear();
    EXPECT_FALSE(hand.IsValid());
    EXPECT_THROW(hand.SetCardInSlot(2, "Bison"), std::out_of_range);
}

TEST_F(Collection, NewGamedataKeepsWhatPointsAtCardsAndMatches)
{
    shop.RefreshProducts({{{.guid = "offer", .category = "card", .content = {{"Bison", "card"}}}}});
    const auto bison = cards.GetCardByName("Bison");
    std::vector<CardData> many(300);
    for (size_t index = 0; index < many.size(); ++index)
        many[index].name = std::to_string(index);
    // Of two cards with one name the last wins, so 300 numbered cards and Bison make 301. The
    // earlier Bison object is updated in place, which keeps held pointers and its shop product.
    many.push_back({.name = "Bison", .incomeCost = 4});
    many.push_back({.name = "Bison", .incomeCost = 5});
    cards.SetCards(many);
    EXPECT_EQ(cards.GetCardList().size(), 301u);
    EXPECT_EQ(cards.GetCardByName("Bison"), bison);
    EXPECT_EQ(bison->incomeCost, 5);
    EXPECT_EQ(bison->shopProduct, shop.GetShopProduct("offer"));

    core.tempStorage->SetMatches({{.name = "Duel"}, {.name = "Old"}});
    core.tempStorage->GetMatchInfo("Duel")->rank = 7;
    // For matches the first of a repeated name wins, unlike cards. The rank survives from the
    // earlier entry, and a match missing from the new list is dropped.
    core.tempStorage->SetMatches(
        {{.name = "Duel", .label = "first"}, {.name = "Duel", .label = "second"}, {.name = "New"}});
    EXPECT_EQ(core.tempStorage->GetMatchInfo("Duel")->rank, 7);
    EXPECT_EQ(core.tempStorage->GetMatchInfo("Duel")->info.label, "first");
    EXPECT_FALSE(core.tempStorage->GetMatchInfo("Old"));
    EXPECT_TRUE(core.tempStorage->GetMatchInfo("New"));
}

TEST_F(Collection, ThePoolGrowsWithTheLevelAndCategoriesWrapRound)
{
    // Bison joins at 100 experience. UpdatePlayerExperience sets the total rather than adding to
    // it, which is why a later 1 takes Bison's step away again.
    GameUtility::SetXpSteps({{0, {"Longshot", "Card_Deputy"}}, {100, {"Bison"}}, {300}});
    Self().UpdatePlayerExperience(1);
    cards.RefreshCardPool();
    EXPECT_THAT(cards.GetAllPoolCard(), ElementsAre("Card_Deputy", "Longshot"));
    EXPECT_FALSE(cards.PoolContainsRarity(ERarity::Epic));
    Self().UpdatePlayerExperience(100);
    cards.RefreshCardPool();
    EXPECT_TRUE(cards.PoolContainsRarity(ERarity::Epic));
    EXPECT_EQ(cards.GetCardByName("Longshot")->GetNextCategoryCard()->name, "Card_Deputy");

    // A fixed step refreshes the pool only after the collection has changed.
    Self().UpdatePlayerExperience(1);
    cards.FixedManage();
    EXPECT_THAT(cards.GetAllPoolCard(), Contains("Bison"));
    cards.MarkCardAsOwned("Longshot", 0);
    cards.FixedManage();
    EXPECT_THAT(cards.GetAllPoolCard(), ElementsAre("Card_Deputy", "Longshot"));
}

TEST_F(Collection, AProductIsOwnedWhenAllThatCanBeOwnedOfItIs)
{
    Self().ownedPortraits = {"Portrait_Deputy"};
    shop.RefreshProducts({{
        {.guid = "coins", .content = {{"5", "thune"}}},
        {.guid = "pair", .content = {{"Card_Deputy", "cardWithPortrait"}, {"5", "thune"}}},
        {.guid = "framed", .content = {{"Frame_Rope", "frame"}, {"Card_Deputy", "card"}}},
        {.guid = "paid", .content = {{"Card_Deputy", "card"}}, .store_product = true, .productid_google = "id"},
    }});
    std::vector<bool> owned;
    for (const auto& product : shop.GetAllShopProducts())
        owned.push_back(product->owned);
    // coins holds nothing that can be owned. pair needs card and portrait, and has both. framed
    // lacks its frame. paid, a store product, is not marked although its card is owned.
    EXPECT_THAT(owned, ElementsAre(false, true, false, false));
    EXPECT_THAT(storeProducts, ElementsAre("id"));
}

TEST_F(Collection, APurchaseChargesOnSuccessAloneAndRestartsTheOffer)
{
    Self().UpdatePlayerResources(100, 100);
    shop.RefreshProducts(
        {{{.guid = "chest", .category = "chest", .ingame_price = {.mojo = 30, .thune = 70}, .reactivationDuration = 60},
          {.guid = "gift", .category = "promo", .available = true, .remainingTime = 3600}}});
    EXPECT_EQ(shop.GetNextFreeProductTiming(), 3600);

    shop.BuyItem("nothing", "mojo");
    EXPECT_FALSE(shop.IsPurchaseInProgress());
    // The failed purchase costs nothing; the second takes 30 mojo from 100 and leaves thune alone.
    // availableAt then becomes 60, the offer's reactivationDuration.
    for (const bool success : {false, true}) {
        shop.BuyItem("chest", "mojo");
        shop.OnPurchaseResult(success);
    }
    EXPECT_THAT(requests, ElementsAre(EApiRequest::BuyProduct, EApiRequest::BuyProduct));
    EXPECT_EQ(Self().mojo, 70u);
    EXPECT_EQ(Self().thune, 100u);
    EXPECT_EQ(shop.GetShopProduct("chest")->availableAt, 60);
}

TEST_F(Collection, ALevelUpMarksTheProductsOfTheLevelsGained)
{
    RetrieveShopProducts_ResponseJson answer;
    for (int level = 3; level <= 6; ++level)
        answer.products.push_back({.guid = std::to_string(level), .available = true, .minlvl = level});
    shop.RefreshProducts(answer);
    // The old level 3 is left out and the new level 5 counts, so 4 and 5 are marked.
    shop.OnNewLevelReach(3, 5);
    EXPECT_THAT(core.tempStorage->newShopProductsUnlocked, ElementsAre("4", "5"));
}

TEST_F(Collection, AChestGivesTheLastTierReached)
{
    // The tiers are not in order, so the highest one reached has to be found: 7 gives the tier at
    // 5, and 10 the one at exactly 10.
    core.chestManager->SetData({{{"Iron", "KEY_IRON", {{10, {{"ten"}}}, {1, {{"one"}}}, {5, {{"five"}}}}}}});
    EXPECT_TRUE(core.chestManager->GetRewards(0, "Iron").empty());
    EXPECT_EQ(core.chestManager->GetRewards(7, "Iron")[0].data, "five");
    EXPECT_EQ(core.chestManager->GetRewards(10, "Iron")[0].data, "ten");
    EXPECT_EQ(core.chestManager->GetLabel("Paper"), "");
}

TEST_F(Collection, LivesOwedPutOffTheNextAndComeBackOneAtATime)
{
    inventory.SetLifeRegenSpeed(10);
    inventory.SetMaxLife(2);
    // Two lives owed add 2 x 10 seconds to the 105.9 left, giving 125.9, shown as 2:05. After 125
    // seconds the count is still 0; two seconds later it is 1.
    inventory.SetLife(-2, 105.9);
    EXPECT_EQ(inventory.GetNextLifeTimerStr(), "2:05");
    Pass(125);
    EXPECT_EQ(inventory.life, 0);
    Pass(2);
    EXPECT_EQ(inventory.life, 1);
    // The clock alone moves on here: an overdue life shows 0:00 rather than a negative time, and
    // is given at the next Pass.
    clock.Advance(500);
    EXPECT_EQ(inventory.GetNextLifeTimerStr(), "0:00");
    Pass(5);
    EXPECT_EQ(inventory.life, 2);
}

TEST_F(Collection, ABoosterThatRunsOutStaysOff)
{
    // CreateItem takes up the stored state, so it must be written first. Running out clears both
    // the item and the stored state, and a new quantity does not turn it on again.
    Prefs().SetInt("Booster_Shield_State", 1);
    const auto shield = inventory.CreateItem("Shield");
    EXPECT_TRUE(shield->isActivated);
    EXPECT_FALSE(inventory.CreateItem("Shield"));
    shield->SetQuantity(0);
    shield->SetQuantity(3);
    EXPECT_FALSE(shield->isActivated);
    EXPECT_EQ(Prefs().GetInt("Booster_Shield_State"), 0);
}

} // namespace

} // namespace cb
