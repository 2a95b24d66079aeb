/*
 * Fills the card views of the HUD with chosen data and checks which parts show and what they say.
 * The tests reuse one view for several contents, so that a mark, text or size left over from the
 * content before is noticed.
 */
#include "engine/ui/AnchoredRect.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "match/hud/cardview/CharacInfoDisplayer.h"
#include "match/hud/cardview/CharacInfoItem.h"
#include "tests/match/hud/HudTest.h"

namespace cb {
namespace {

using CardViewTest = HudTest;
using enum ECardDisplayPreset;

TEST_F(CardViewTest, MarksOnlyOwnedCollectionCardsWithEnoughPieces)
{
    // The Deputy is owned at level 0 and has 4 pieces. The Colossus has plenty of pieces but isn't
    // owned, so it must not get the arrow.
    core().cardManager->MarkCardAsOwned("Deputy", 0);
    core().cardManager->SetCardPieces({{"Deputy", 4}, {"Colossus", 99}});
    const struct {
        const char* card;
        uint8_t level;
        ECardDisplayPreset preset;
        bool hasBadge;
        bool hasArrow;
    } cases[] = {
        {"Deputy", 0, Collection, true, true},  {"Deputy", 255, Collection, false, false},
        {"Deputy", 1, Collection, true, false}, {"Deputy", 2, Collection, true, false},
        {"Deputy", 0, Shop, true, false},       {"Colossus", 0, Collection, true, false},
    };
    CardDisplayer& view = Show<CardDisplayer>("CardView");
    // Level 255 stands for a card without a level, so even the badge goes. At level 1 the same 4
    // pieces no longer earn the arrow.
    for (const auto& [card, level, preset, hasBadge, hasArrow] : cases) {
        SCOPED_TRACE(testing::Message() << card << " at level " << int{level});
        view.SetCardInfos(CardNamed(card), level, preset);
        EXPECT_EQ(view.levelObject->IsActive(), hasBadge);
        EXPECT_EQ(view.lvlUpgradeArrow->IsActive(), hasArrow);
    }
}

TEST_F(CardViewTest, APlaceholderLeavesNothingOfTheCardBefore)
{
    CardDisplayer& view = Show<CardDisplayer>("CardView");
    view.SetCardInfos(CardNamed("Colossus"), 254, Ingame);
    EXPECT_EQ(TextAt("CardView/Cost"), "7");
    // Levels count from 0 inside and from 1 on display, so 254 reads as 255.
    EXPECT_EQ(TextAt("CardView/Level"), "Level 255");
    EXPECT_TRUE(NodeAt("CardView/Aura").IsActive());

    // A null card is allowed and shows the placeholder. Each part that the Colossus has filled or
    // lit must be set back.
    view.SetCardInfos(nullptr, 0, Ingame);
    EXPECT_EQ(TextAt("CardView/Cost"), "X");
    EXPECT_EQ(TextAt("CardView/CardName"), "-");
    EXPECT_FALSE(view.levelObject->IsActive());
    EXPECT_FALSE(NodeAt("CardView/Aura").IsActive());
}

TEST_F(CardViewTest, CharacteristicsShowUnitsDifferencesAndTheirSize)
{
    const std::vector<CardCharacInfo> infos{{"Duration", "Duration", {{"6", "+1"}, {"7", ""}}},
                                            {"Health", "Health", {{"400", "+40"}, {"440", "+44"}}},
                                            {"Unheard", "Unheard", {{"1", "+1"}}}};
    CharacInfoDisplayer& list = Show<CharacInfoDisplayer>("CharacList");
    // Level 9 lies beyond the two values given, so the last one counts: "7", shown with its unit.
    list.SetInfos(infos, 9, false, true);
    EXPECT_EQ(TextAt("Charac_0/Value"), "7 s");
    EXPECT_EQ(TextAt("Charac_2/Value"), "NULL");
    EXPECT_FALSE(NodeAt("Charac_3").IsActive());
    EXPECT_FALSE(NodeAt("Charac_1/Diff").IsActive());
    // Three items stand in two columns and so take two rows, which doubles both sides.
    EXPECT_EQ(list.rtrsf->Size(), list.itemSize * 2.0f);

    list.DisplayDiff(true);
    // Differences are on now, but this one is empty at the last level, so it stays hidden.
    EXPECT_FALSE(NodeAt("Charac_0/Diff").IsActive());
    EXPECT_TRUE(NodeAt("Charac_1/Diff").IsActive());

    list.SetInfos(std::span(infos).first(1), 0, false, true);
    EXPECT_EQ(list.rtrsf->Size(), list.itemSize);
    // A single item fills the whole width here instead of half of it.
    EXPECT_EQ(AnchoredRect::Of(NodeAt("Charac_0")).AnchorMax().x, 1);
}

} // namespace

} // namespace cb
