/*
 * Runs the card screens in the offline game: the card popup, the upgrade result, the hand editor,
 * a shop tile and the portrait popup. A test sets up cards, resources or a hand, loads the panel
 * and opens it, then acts on its tiles as a player would. It checks what is shown through node
 * paths and what was changed through the card manager. Panels are loaded before anything that
 * opens them, and many checks come after a step because the screen is updated there.
 */
#include "core/Root.h"
#include "core/localization/LocalizationManager.h"
#include "engine/net/HttpMessage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/answers/Callbacks.h"
#include "playerdata/Announce.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/cards/ArtDisplayer.h"
#include "screens/collection/cards/CardInfoPopupPanel.h"
#include "screens/collection/cards/UpgradeCardPanel.h"
#include "screens/collection/hands/HandEditTabPanel.h"
#include "screens/collection/hands/UICardHandEdit.h"
#include "screens/collection/profile/PlayerEditPopupPanel.h"
#include "screens/collection/shop/ShopProductItem_Card.h"
#include "tests/screens/collection/CollectionTest.h"

namespace cb {

namespace {

// Gives each test four cards in different states of ownership: Deputy at level 2, Longshot at
// level 1, Bison at level 0 and Oasis not owned.
class CardScreensTest : public CollectionTest {
protected:
    void SetUp() override
    {
        // The base starts the game first, since Cards() reads the card manager from the core.
        CollectionTest::SetUp();
        std::vector<CardData> list;
        for (const auto& [name, category] :
             {std::pair{"Deputy", "Gunner"}, {"Longshot", "Gunner"}, {"Bison", "Charger"}, {"Oasis", "Spring"}}) {
            // A card's level is the index of its next upgrade: at level 1 the entry is {10, 12,
            // 120}, so the popup shows "0 / 10" pieces. Deputy and Longshot share a category,
            // which the hand test relies on.
            list.push_back({.name = name,
                            .label = name,
                            .category = category,
                            .incomeCost = 3,
                            .cardVisual = std::string("Art_") + name,
                            .upgradeData = {{4, 8, 50}, {10, 12, 120}, {20, 18, 250}}});
        }
        // Cards are marked as owned by name, so the list has to be set first.
        Cards().SetCards(list);
        Cards().MarkCardAsOwned("Deputy", 2);
        Cards().MarkCardAsOwned("Longshot", 1);
        Cards().MarkCardAsOwned("Bison", 0);
    }

    static CardManager& Cards() { return *core().cardManager; }
};

TEST_F(CardScreensTest, ThePopupInheritsNothingFromThePreviousCard)
{
    const auto& popup = Load<CardInfoPopupPanel>("CardInfoPopupPanel");
    // Deputy is opened first with its button, to leave something behind that the second card could
    // wrongly inherit. The event then makes the open popup refresh, which must not bring it back
    // either.
    const auto show = [](const std::string& a_name, uint8_t a_level, bool a_withButton) {
        CardInfoPopupPanel::Open(Cards().GetCardByName("Deputy"), 2, true, nullptr);
        CardInfoPopupPanel::Open(Cards().GetCardByName(a_name), a_level, a_withButton, nullptr);
        Announce::Event("Self_ResourcesUpdated");
    };

    // Without a given level the popup takes the one the player owns, here 1.
    show("Longshot", CardDisplayer::kNoLevel, false);
    EXPECT_EQ(popup.level, 1);
    EXPECT_EQ(TextAt("CardInfoPopupPanel/Pieces"), "0 / 10");
    EXPECT_FALSE(IsShown("CardInfoPopupPanel/Upgrade"));

    show("Bison", 0, false);
    EXPECT_FALSE(IsShown("CardInfoPopupPanel/Upgrade"));

    // For a card that isn't owned the story note takes the place of the pieces, even when a button
    // is asked for.
    show("Oasis", 0, true);
    EXPECT_TRUE(IsShown("CardInfoPopupPanel/StoryNote"));
    EXPECT_FALSE(IsShown("CardInfoPopupPanel/Pieces"));
}

TEST_F(CardScreensTest, AnUpgradeAnsweredAfterThePlayerMovedOnCelebratesTheCardThatWasSent)
{
    const auto& popup = Load<CardInfoPopupPanel>("CardInfoPopupPanel");
    const auto& result = Load<UpgradeCardPanel>("UpgradeCardPanel");
    // Deputy is at level 2, so its next upgrade is {20, 18, 250}; 30 pieces and 1000 of the
    // resource cover it.
    Cards().ModifyCardPieces("Deputy", 30);
    Self().UpdatePlayerResources(1000, 0);
    CardInfoPopupPanel::Open(Cards().GetCardByName("Deputy"), 2, true, nullptr);
    NodeAt("CardInfoPopupPanel").Get<CardInfoPopupPanel>()->YesClick();
    // The popup moves to another card between the request and its answer.
    CardInfoPopupPanel::Open(Cards().GetCardByName("Longshot"), 1, true, nullptr);

    const HttpResponse response{.status = 200, .body = R"({"gains": [{"type": "xp", "value": "18"}]})"};
    // The card is known from the path of the request, {"Deputy"}, and not from the popup, which
    // now shows Longshot.
    Answers::UpgradeCard_Callback(ApiAnswer(EApiRequest::UpgradeCard, {"Deputy"}, {}, &response));
    EXPECT_TRUE(result.isDisplay);
    EXPECT_EQ(result.cardDisplayer->cardData->name, "Deputy");
    EXPECT_EQ(TextAt("UpgradeCardPanel/NewLevel"), "Level 3");
    EXPECT_EQ(Cards().GetCardLevel("Deputy"), 3);
    // The card on screen is left as it was.
    EXPECT_EQ(popup.card->name, "Longshot");
    EXPECT_EQ(popup.level, 1);
}

TEST_F(CardScreensTest, PlacingByTapFollowsTheRulesOfADrop)
{
    Hand& hand = Cards().GetCurrentModeHands().GetActiveHand();
    hand.SetHandSize(2);
    hand.SetCardInSlot(0, "Deputy");
    hand.SetCardInSlot(1, "Bison");
    auto& panel = Load<HandEditTabPanel>("HandEditTabPanel");
    core().uiManager->DisplayPanel(&panel);
    // Taps the card in the collection, then the second slot, and returns both slots in order.
    const auto place = [&](const std::string& a_name) {
        panel.GetUICardHandEdit(a_name)->CardClicked();
        panel.GetSlotTile(1)->CardClicked();
        return hand.GetCardInSlot(0)->name + " " + hand.GetCardInSlot(1)->name;
    };

    // Oasis isn't owned, so the hand doesn't change.
    EXPECT_EQ(place("Oasis"), "Deputy Bison");
    // Longshot is of the same category as Deputy, which has to leave. Longshot takes slot 1 and
    // Bison, which was there, moves to slot 0.
    EXPECT_EQ(place("Longshot"), "Bison Longshot");

    // A hand with a card that the game does not know cannot be left for another.
    hand.SetCardInSlot(0, "Forgotten");
    // The switch is refused, so the active index stays at 0.
    panel.OnSelectedHandChange(1);
    EXPECT_EQ(Cards().GetCurrentModeHands().activeHandIndex, 0);
}

TEST_F(CardScreensTest, TheModeListShowsTheNamesOfTheModesInEveryLanguage)
{
    auto& panel = Load<HandEditTabPanel>("HandEditTabPanel");
    // The panel is hidden and shown again for each language, so its list is filled under both. The
    // mode's name must read the same and appear once.
    for (const ELanguage language : {ELanguage::French, ELanguage::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        LocalizationManager::Instance().LoadBuiltInLanguage(language);
        core().uiManager->DisplayPanel(&panel);
        Step();
        EXPECT_EQ(NodeAt("HandEditTabPanel/Mode").Get<Dropdown>()->Options(), std::vector<std::string>{"Skirmish"});
        EXPECT_EQ(TextAt("HandEditTabPanel/Mode"), "Skirmish");
        panel.HideSelf();
        Step();
    }
}

TEST_F(CardScreensTest, ADropLandsOnlyOnAnOwnedCard)
{
    Hand& hand = Cards().GetCurrentModeHands().GetActiveHand();
    auto& panel = Load<HandEditTabPanel>("HandEditTabPanel");
    // Writes the two slots as text, with "-" for an empty one.
    const auto cardsOfHand = [&] {
        std::string names;
        for (int slot = 0; slot < 2; ++slot)
            names += (hand.GetCardInSlot(slot) ? hand.GetCardInSlot(slot)->name : "-") + " ";
        return names;
    };
    const struct {
        const char* target;
        int slot; // -1: the collection tile of the target card
        const char* hand;
    } cases[] = {
        {"an empty slot", 1, "Deputy - "}, {"an unowned card", -1, "Deputy - "}, {"a slot with a card", 0, "Bison - "}};
    for (const auto& [target, slot, expected] : cases) {
        SCOPED_TRACE(target);
        // The hand is set again for each case, since the last drop may have changed it, and before
        // the panel is shown, so that its tiles match.
        hand.SetHandSize(2);
        hand.SetCardInSlot(0, "Deputy");
        hand.SetCardInSlot(1, std::shared_ptr<Card>());
        core().uiManager->DisplayPanel(&panel);
        Step();
        UICardHandEdit& dragged = *panel.GetUICardHandEdit("Bison");
        // The receiver is called directly, so the target comes from the case and not from the
        // position of the pointer.
        UICardHandEdit& receiver = slot < 0 ? *panel.GetUICardHandEdit("Oasis") : *panel.GetSlotTile(slot);
        const Vec2 start = dragged.GetNode().WorldPosition();
        PointerEvent gesture{.position = start + Vec2(40, 0), .pressPosition = start, .dragged = &dragged.GetNode()};
        dragged.OnBeginDrag(gesture);
        // The drop is delivered before the end of the drag, while the dragged tile is still the
        // one being carried.
        receiver.OnDrop(gesture);
        dragged.OnEndDrag(gesture);
        // Bison, owned at level 0, replaces Deputy when dropped on it. An empty slot and an
        // unowned card leave the hand alone.
        EXPECT_EQ(cardsOfHand(), expected);
        panel.HideSelf();
        Step();
    }
}

TEST_F(CardScreensTest, TheHiddenHandEditorMakesItsTilesAheadOnceItsHandIsKnown)
{
    constexpr int kPanelTurns = 40; // panels are prepared in turns, a share of a frame at a time
    Hand& hand = Cards().GetCurrentModeHands().GetActiveHand();
    // A hand of size 0 stands for one that isn't known yet. The collection tiles are made
    // meanwhile, but the panel doesn't count as prepared.
    hand.SetHandSize(0);
    auto& panel = Load<HandEditTabPanel>("HandEditTabPanel");
    Step(kPanelTurns);
    EXPECT_FALSE(panel.isPrepared);
    EXPECT_NE(panel.GetUICardHandEdit("Bison"), nullptr);

    hand.SetHandSize(2);
    hand.SetCardInSlot(0, "Deputy");
    Step(kPanelTurns);
    ASSERT_TRUE(panel.isPrepared);
    // Kept to prove later that the showing uses this same tile and doesn't make another.
    UICardHandEdit* slot = panel.GetSlotTile(1);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->GetNode().IsActiveInTree());
    // Its glyphs were made for the texts, and the boxes, that its showing draws.
    const auto texts = [&] {
        // Holds the text object, its content and its box, so comparing two lists finds a replaced
        // object as well as a changed string or size.
        std::vector<std::tuple<const Text*, std::string, Rect>> found;
        // A lambda can't name itself, so it is passed to itself to recurse. Inactive children are
        // skipped, but the panel itself isn't tested, which is what lets a hidden panel be read.
        const auto visit = [&](auto& a_self, const Node& a_node) -> void {
            if (const Text* text = a_node.Get<Text>(); text && text->IsEnabled())
                found.emplace_back(text, text->GetText(), text->GetRect().LocalRect());
            for (const auto& child : a_node.Children()) {
                if (child->IsActive())
                    a_self(a_self, *child);
            }
        };
        visit(visit, panel.GetNode());
        return found;
    };
    const auto prepared = texts();
    // Guards against an empty walk, which would make the comparison below pass without proving
    // anything.
    EXPECT_GT(prepared.size(), 20u);
    // Texts that still start with "KEY_" would mean the panel was prepared without its
    // translations.
    EXPECT_FALSE(
        std::ranges::any_of(prepared, [](const auto& a_text) { return std::get<1>(a_text).starts_with("KEY_"); }));

    // Shown, they are those that were made ahead, filled as a first showing fills them.
    core().uiManager->DisplayPanel(&panel);
    Step();
    EXPECT_EQ(texts(), prepared);
    EXPECT_EQ(panel.GetSlotTile(1), slot);
    EXPECT_TRUE(slot->GetNode().IsActiveInTree());
    EXPECT_EQ(panel.GetSlotTile(0)->cardData->name, "Deputy");
    // Ownership decides the parent: Bison at level 0 counts as owned, Oasis doesn't.
    EXPECT_EQ(panel.GetUICardHandEdit("Bison")->GetNode().Parent()->Name(), "Owned");
    EXPECT_EQ(panel.GetUICardHandEdit("Oasis")->GetNode().Parent()->Name(), "NotOwned");
    EXPECT_TRUE(panel.GetUICardHandEdit("Oasis")->GetNode().IsActiveInTree());
}

TEST_F(CardScreensTest, ACardsShopTileOpensThePopupOnItsPrices)
{
    ProductRecord record = Product("ForOasis", "card", "card", "Oasis", {.mojo = 220});
    record.visual = "Card_Oasis";
    Stock({record});
    // Replaces the four cards of SetUp with the single one this test needs.
    Cards().SetCards({{.name = "Card_Oasis", .label = "Oasis", .cardVisual = "Art_Oasis"}});
    // The popup is loaded now because the tile opens it at the end.
    Load("CardInfoPopupPanel");
    const auto source = core().assetLoader->GetAssetFromBundle<NodeTemplate>("CardProductTile", "scenes");
    auto& tile = source->Instantiate<ShopProductItem_Card>(core().root->panelsTrsf);
    tile.SetActive(true);
    tile.SetProduct(core().shopManager->GetShopProduct("ForOasis"));
    // The tile stands outside a shop panel, so the test refreshes its culling itself and lets time
    // pass before it looks at the picture.
    tile.RefreshCulling();
    Pass(0.5);
    EXPECT_EQ(tile.artDisplayer->shopPreviewImage->sprite->Name(), "Card_Oasis");

    tile.DisplayCardInfo();
    // Opened from the shop, the popup offers the purchase and not the upgrade.
    EXPECT_TRUE(IsShown("CardInfoPopupPanel/Buy"));
    EXPECT_FALSE(IsShown("CardInfoPopupPanel/Upgrade"));
}

TEST_F(CollectionTest, APortraitWonAfterTheFirstShowingGetsATile)
{
    Self().ownedPortraits = {"Portrait_Farmer_Stun"};
    auto& popup = Load<PlayerEditPopupPanel>("PlayerEditPopupPanel");
    core().uiManager->DisplayPanel(&popup);
    popup.ClosePopup();

    // The portrait is added after the popup has been shown and closed, so tiles made only at the
    // first showing would miss it.
    Self().ownedPortraits.emplace_back("Portrait_Bandit");
    core().uiManager->DisplayPanel(&popup);
    EXPECT_TRUE(IsShown("Portraits/Owned/Portrait_Bandit"));
}

} // namespace

} // namespace cb
