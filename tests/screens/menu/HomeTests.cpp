#include "core/EventManager.h"
#include "core/panels/UIPanel.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/menu/home/MainMenu_Settings.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

using Home = MenuTest;

// The home's mark on the hand tab also tells of a card put on sale; the settings menu's tells of new cards alone, and
// showing the home again keeps the two apart.
TEST_F(Home, EachHandBadgeFollowsItsOwnReasons)
{
    core().shopManager->RefreshProducts({{{.guid = "Single", .content = {{"Ace", "card"}}},
                                          {.guid = "Pair", .content = {{"Ace", "card"}, {"Bison", "card"}}},
                                          {.guid = "Lives", .content = {{"life", "booster"}}}}});
    Open<UIPanel>("MainMenuTabPanel");
    const Node& home = NodeAt("TabMarks/HandBadge");
    const Node& settings = *Require(NodeAt("Settings").Get<MainMenu_Settings>()).handBadge;
    ASSERT_NE(&home, &settings);
    const struct {
        std::vector<std::string> cards;
        std::vector<std::string> products;
        bool home;
        bool settings;
    } cases[] = {
        {{}, {}, false, false},    {{}, {"Pair", "Lives"}, false, false}, {{}, {"Lives", "Single"}, true, false},
        {{"Ace"}, {}, true, true}, {{"Ace"}, {"Single"}, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.cards) + testing::PrintToString(test.products));
        storage().newCardsUnlocked = test.cards;
        storage().newShopProductsUnlocked = test.products;
        core().eventManager->FireEvent("Self_ResourcesUpdated");
        EXPECT_EQ(home.IsActive(), test.home);
        EXPECT_EQ(settings.IsActive(), test.settings);

        // Back from another tab.
        core().uiManager->HidePanel("MainMenuTabPanel");
        core().uiManager->DisplayPanel("MainMenuTabPanel");
        EXPECT_EQ(home.IsActive(), test.home);
        EXPECT_EQ(settings.IsActive(), test.settings);
    }
}

} // namespace
} // namespace cb
