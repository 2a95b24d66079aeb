/*
 * Tests the browser of open tables and the creator of new ones, both reached through the main menu
 * panel. Data that would come from the server is handed directly to the panels, and the rows,
 * options and messages are then read back. Whether the browser may open at all depends on the
 * waiting flag in the shared storage.
 */
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIPanel.h"
#include "core/popups/FloatingMessage.h"
#include "engine/text/RichText.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "screens/menu/home/MainMenuTabPanel.h"
#include "screens/menu/instances/MainMenu_MatchInstanceCreation.h"
#include "screens/menu/instances/MainMenu_MatchInstanceItem.h"
#include "screens/menu/instances/MainMenu_MatchInstanceSelection.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

class Instances : public MenuTest {
protected:
    // The two message panels are loaded first because the tests look into them for what the menu
    // reports. Opening the menu sets home, which Browser and Creator dereference without a check.
    Instances()
    {
        core().uiManager->LoadPanel("MessagePanel");
        core().uiManager->LoadPanel("PopUpPanel");
        home = &Open<MainMenuTabPanel>("MainMenuTabPanel");
    }

    MainMenu_MatchInstanceSelection& Browser() const { return *home->matchInstanceSelection; }
    MainMenu_MatchInstanceCreation& Creator() const { return *home->matchCreationSelection; }

    MainMenuTabPanel* home = nullptr;
};

// The server's names of a kind and a map are its own: no language changes them, and none is left out.
TEST_F(Instances, KindsAndMapsReadAsTheServerSentThem)
{
    LocalizationManager::Instance().LoadBuiltInLanguage(ELanguage::French);
    // The mode shown is the category, not the kind: the second case tells them apart with Rush
    // under Defense. Its map, Nowhere, must be written like any other.
    const struct {
        MatchInstance instance;
        const char* shownMode;
    } cases[] = {
        {{.gametype = "Duel", .gametypeCategory = "Duel", .id = "a", .map = "Springs", .title = "Ours"}, "Duel"},
        {{.gametype = "Rush", .gametypeCategory = "Defense", .id = "b", .map = "Nowhere", .title = "x"}, "Defense"},
    };
    Browser().Display(true);
    std::vector<MatchInstance> instances;
    for (const auto& test : cases)
        instances.push_back(test.instance);
    Browser().UpdateMatchInstances(instances);
    for (size_t index = 0; index < std::size(cases); ++index) {
        const MatchInstance& sent = cases[index].instance;
        SCOPED_TRACE(sent.id);
        const auto& row = Require(NodeAt("Instance_" + std::to_string(index)).Get<MainMenu_MatchInstanceItem>());
        EXPECT_EQ(row.gametypeCategoryText->GetText(), cases[index].shownMode);
        EXPECT_EQ(row.gametypeText->GetText(), sent.gametype);
        // The kind stays visible even where it repeats the category, as in the first case.
        EXPECT_TRUE(row.gametypeText->GetNode().IsActive());
        EXPECT_EQ(row.mapText->GetText(), sent.map);
    }

    Creator().Display(true);
    // The label holds markup of its own on purpose, to see whether it is taken as text or as
    // formatting.
    Creator().UpdateMatch({{.label = "Springs <b>duel</b>",
                            .gameTypeCategory = "Duel",
                            .selectionCriteria = "Team_2vs2",
                            .gametype = "Skirmish",
                            .name = "Duel_Springs",
                            .map = "Springs"}});
    const std::vector<std::string>& options = Creator().matchDropdown->Options();
    // One match gives two options, as index 0 is not a match. The first match is therefore at
    // index 1, which is also why the last test selects 1.
    ASSERT_EQ(options.size(), 2u);
    // PlainText drops formatting, so the label's own tags surviving here means that they were
    // escaped. The next two checks read the raw option to see the formatting that the creator adds
    // itself.
    EXPECT_EQ(PlainText(options[1]), "Springs <b>duel</b>\n\nGametype: Duel\nSkirmish\nMap: Springs\nTeam_2vs2");
    EXPECT_EQ(options[1].substr(0, 3), "<u>");
    EXPECT_NE(options[1].find("\n\n<size=14>Gametype: "), std::string::npos);
}

// Nothing is listed, nor asked for, while the player waits in a queue.
TEST_F(Instances, TheBrowserStaysShutWhileThePlayerQueues)
{
    // Must be set before Display, which is where the browser decides whether to open.
    storage().SetWaitingMatchmaking(true);
    Browser().Display(true);
    Step(3);
    EXPECT_FALSE(Browser().GetNode().IsActive());
    EXPECT_FALSE(Api().IsInFlight(EApiRequest::RetrieveMatchInstances));
    // The refusal is silent as well: no floating message may be running.
    EXPECT_TRUE(
        std::ranges::none_of(NodeAt("MessagePanel").GetAllInChildren<FloatingMessage>(), &FloatingMessage::IsRunning));

    // The same calls with only the flag changed, so the flag alone accounts for the difference.
    storage().SetWaitingMatchmaking(false);
    Browser().Display(true);
    Step(3);
    EXPECT_TRUE(Browser().GetNode().IsActive());
    EXPECT_TRUE(Api().IsInFlight(EApiRequest::RetrieveMatchInstances));
}

// A table that opens leaves the creator and the browser as they were.
TEST_F(Instances, ACreatedTableLeavesTheCreatorOpen)
{
    Creator().Display(true);
    Creator().UpdateMatch({{.label = "Canyon rush", .name = "Rush_Canyon"}});
    Creator().matchDropdown->SetValue(1);
    Creator().CreateMatchInstance();
    ASSERT_TRUE(Creator().waitingObj->IsActive());

    // Delivers the answer by hand, as a success with no error text. The waiting sign goes away and
    // the pop-up reports the success, but the creator itself stays open.
    home->OnMatchInstanceCreationResult(true, "");
    EXPECT_FALSE(Creator().waitingObj->IsActive());
    EXPECT_TRUE(Creator().GetNode().IsActive());
    EXPECT_TRUE(Shows("PopUpPanel", Loc("KEY_MATCH_ERROR_INSTANCE_CREATION_SUCCESS")));
}

} // namespace
} // namespace cb
