/*
 * Checks the developer overlay of a match: its panels, frame and ping readouts, pathfinding tiles,
 * paths, collider outlines and switches. Some tests call the debug manager or panel directly,
 * others send the server's debug messages and then look for the drawn components under the mode's
 * node. The fixture turns the overlay on in the settings before it reports the match as entered,
 * because the panels are shown or withdrawn at that moment.
 */
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "gamelink/ServerManager.h"
#include "match/GameMode.h"
#include "match/debug/DebugManager.h"
#include "match/debug/DebugPanel.h"
#include "match/debug/DebugPath.h"
#include "match/debug/ServerColliders.h"
#include "match/debug/VersionPanel.h"
#include "tests/match/flow/MatchTest.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using testing::HasSubstr;

class Overlay : public MatchTest {
protected:
    // The base constructor has already entered the mode when this body runs, so OnMatchEntered is
    // called by hand to apply the changed setting.
    Overlay()
    {
        core().config.developerOverlay = true;
        overlay().OnMatchEntered();
        Begin();
    }

    static DebugManager& overlay() { return *core().debugManager; }
    static DebugPanel& panel() { return Require(overlay().DebugPanelRef()); }

    // The tile count is separate from width and height, so that a test can build a message whose
    // claimed size and content disagree. Tiles start with weight 1.
    static stc_DebugDrawPathfindingGridResponse Grid(uint16_t a_width, uint16_t a_height, size_t a_tiles)
    {
        stc_DebugDrawPathfindingGridResponse grid{
            .leftTopOffset = {-3, 2}, .gridWidth = a_width, .gridHeight = a_height, .tileSideSize = 2};
        grid.tiles.resize(a_tiles, {.weight = 1});
        return grid;
    }
};

// Both panels come up with the match, but the debug details stay folded until SwitchDebugMode.
TEST_F(Overlay, ShowsOnlyWhereTheSettingsAskForIt)
{
    EXPECT_TRUE(core().uiManager->IsPanelDisplayed("DebugPanel"));
    EXPECT_TRUE(core().uiManager->IsPanelDisplayed("VersionPanel"));
    EXPECT_FALSE(panel().debugInfo->IsActive());
    panel().SwitchDebugMode();
    EXPECT_TRUE(panel().debugInfo->IsActive());

    // Changing the setting is not enough: OnMatchEntered reads it again, and then takes the panel
    // away and leaves debug mode off.
    core().config.developerOverlay = false;
    overlay().OnMatchEntered();
    EXPECT_FALSE(overlay().DebugPanelRef());
    EXPECT_FALSE(overlay().isDebugModeEnable());
}

// A window of half a second is 30 frames, and 30 / 0.5 gives 60 fps. Over 70 frames, the last
// window to finish lies wholly within the test's own steps. The ping is rounded, so 23.6 reads 24.
TEST_F(Overlay, CountsFramesOverHalfASecondAndShowsThePing)
{
    Step(40); // whatever came before, a window ends within these
    Step(30);
    EXPECT_EQ(panel().debugTextFPS->GetText(), "60 fps");
    overlay().SetPing(23.6f);
    EXPECT_EQ(panel().debugTextServerPing->GetText(), "24 ms");
}

// The game connection shows the address and port that MatchTest put into the game token. The text
// is read after both setters, and the substrings leave room for other connections in the list.
TEST_F(Overlay, ListsTheConnectionsTheMatchAndTheVersions)
{
    auto& versions = Require(core().uiManager->FindPanel<VersionPanel>("VersionPanel"));
    versions.SetServerVersion("dev 2");
    versions.SetMatchGuid("abc");
    const std::string& text = versions.infoText->GetText();
    EXPECT_THAT(text, HasSubstr("(Game) - 127.0.0.1 : 9\n"));
    EXPECT_THAT(text, HasSubstr("\nMatchGuid: abc\nApp Version: 1.0.0\nServer Version: dev 2"));
}

// Places tiles row by row. The grid's corner is (-3, 2) and a tile is 2 wide, so tile 0 has its
// centre at (-2, 1). Tile 4 in a grid three wide is column 1 of row 1, which gives (0, -1).
TEST_F(Overlay, TilesRunDownFromTheTopLeftAndTakeTheirWeightsColour)
{
    overlay().DrawPathfindingGrid(Grid(3, 2, 6));
    const auto& tiles = overlay().debugTileList;
    ASSERT_EQ(tiles.size(), 6u);
    const auto at = [&](size_t a_id) { return tiles[a_id]->GetNode().Position(); };
    EXPECT_EQ(at(0), Vec2(-2, 1));
    EXPECT_EQ(at(2), Vec2(2, 1));
    EXPECT_EQ(at(4), Vec2(0, -1));
    EXPECT_EQ(tiles[0]->GetNode().Z(), -9);
    EXPECT_EQ(tiles[5]->GetNode().Name(), "Tile #5 (2,1)");
    EXPECT_EQ(tiles[0]->TileWeight(), 1);

    // Weight 255 gives the full maxColor and 0 the minColor. Index 6 is one past the last of six
    // tiles and must change nothing, which the last tile's weight confirms.
    overlay().SetPathfindingTileWeight(1, 255);
    overlay().SetPathfindingTileWeight(2, 0);
    overlay().SetPathfindingTileWeight(6, 255);
    // Compares colours as four-part vectors with a small tolerance, so that rounding in a blend
    // does not fail the test.
    const auto near = [](Color a_left, Color a_right) {
        return glm::distance(glm::vec4(a_left.r, a_left.g, a_left.b, a_left.a),
                             glm::vec4(a_right.r, a_right.g, a_right.b, a_right.a)) < 1e-5f;
    };
    EXPECT_TRUE(near(tiles[1]->sRenderer->color, tiles[1]->maxColor));
    EXPECT_TRUE(near(tiles[2]->sRenderer->color, tiles[2]->minColor));
    EXPECT_EQ(tiles[5]->TileWeight(), 1);
}

// The second grid claims 3.6 billion tiles but carries four, so drawing has to be bounded by the
// tiles received. The tree is counted a frame later and must hold none of the first grid's six.
TEST_F(Overlay, AGridStopsWhereItsTilesDoAndReplacesTheLastOne)
{
    overlay().DrawPathfindingGrid(Grid(3, 2, 6));
    Node* first = overlay().debugTileParent.Get();
    // A message that claims far more tiles than it carries.
    overlay().DrawPathfindingGrid(Grid(60000, 60000, 4));
    EXPECT_EQ(overlay().debugTileList.size(), 4u);
    EXPECT_NE(overlay().debugTileParent.Get(), first);
    Step();
    EXPECT_EQ(mode().GetNode().GetAllInChildren<DebugTile>().size(), 4u);
}

// The first message draws two paths and the second draws one, so a new message replaces the whole
// earlier set and not just a single path.
TEST_F(Overlay, OnlyTheLastPathStaysDrawn)
{
    Receive(stc_DebugPathfindingUpdate{
        .paths = {{.path = {{{0, 0}}, {{1, 0}}}}, {.path = {{{0, 0}}, {{0, 2}}, {{1, 3}}}}}});
    Receive(stc_DebugPathfindingUpdate{.paths = {{.path = {{{5, 5}}, {{6, 6}}}}}});
    Step();
    const std::vector<DebugPath*> paths = mode().GetNode().GetAllInChildren<DebugPath>();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0]->line->points, (std::vector<Vec2>{{5, 5}, {6, 6}}));
    EXPECT_EQ(paths[0]->line->startColor, paths[0]->line->endColor);
}

// One circle and two polygons make two outlines, because the polygon without vertices gets none.
TEST_F(Overlay, CollidersSkipEmptyPolygonsAndFollowTheSwitch)
{
    Receive(stc_DebugDrawCollidersResponse{.circles = {{.center = {1, 1}, .radius = 2}},
                                           .polygons = {{}, {.vertices = {{0, 0}, {1, 0}, {1, 1}}}},
                                           .drawTime = 5});
    auto& outlines = Require(mode().GetNode().GetInChildren<ServerColliders>());
    ASSERT_EQ(outlines.drawColliders.size(), 2u);
    EXPECT_TRUE(outlines.drawColliders[1]->IsEnabled());

    // The display flag is static and outlives this test, so the second switch puts it back for
    // whichever test runs next.
    const bool before = ServerColliders::display;
    panel().SwitchDrawColliders();
    for (const Ref<LineRenderer>& line : outlines.drawColliders)
        EXPECT_EQ(line->IsEnabled(), ServerColliders::display);
    EXPECT_NE(ServerColliders::display, before);
    panel().SwitchDrawColliders();
    EXPECT_EQ(ServerColliders::display, before);
}

// Status and ping must share one colour, so the test compares the two labels without naming a
// colour.
TEST_F(Overlay, TheStatusTakesTheColourOfTheLink)
{
    const auto game = core().serverManager->GetServerObject(EServerType::Game);
    ASSERT_TRUE(game);
    panel().UpdateServerStatus(*game);
    EXPECT_THAT(panel().debugTextServerStatus->GetText(), HasSubstr("Server Status : "));
    EXPECT_EQ(panel().debugTextServerStatus->color, panel().debugTextServerPing->color);
}

// Everything is switched on first, so that the checks after the click prove a reset and not merely
// the initial state.
TEST_F(Overlay, TheMainMenuButtonQuitsTheMatchWithTheUnitDrawingsOff)
{
    panel().SwitchDebugMode();
    panel().SwitchDrawRangeCircles(true);
    panel().SwitchDrawRaycasts(true);
    panel().SwitchDrawSteeringForces(true);
    panel().OnClickButtonMainMenu();
    EXPECT_FALSE(overlay().isDebugModeEnable());
    EXPECT_FALSE(GameMode::Current());
    // The match is gone at once, but the next mode arrives some frames later. Until then the
    // current mode may be null, hence the check before its name is read.
    EXPECT_TRUE(StepUntil([] {
        const AbstractMode* mode = core().modeManager->CurrentMode();
        return mode && mode->ModeName() == "StartMode";
    }));
    const DebugSwitches switches = overlay().Switches();
    EXPECT_FALSE(switches.drawRangeCircles || switches.drawRaycasts || switches.drawSteeringForce);
}

} // namespace
} // namespace cb
