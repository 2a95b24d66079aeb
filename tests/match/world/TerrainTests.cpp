/*
 * Builds the terrain from a description of a match and checks the areas, obstacles, overlays,
 * scenery and tiles that come of it. Most tests start from the same Description, call Build, and
 * then read the areas back or ask the physics for overlaps. Flashes and fades take time, so those
 * tests step the stage and look at the renderers in between. The last one compares the packed maps
 * with the grids the server uses.
 */
#include "tests/match/world/WorldTest.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Json.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"
#include "engine/storage/Files.h"
#include "engine/tilemap/TileMap.h"
#include "match/world/WorldLayers.h"
#include "match/world/terrain/ActionArea.h"
#include "match/world/terrain/AreaGridVisual.h"
#include "match/world/terrain/AreaVisual.h"
#include "match/world/terrain/BraskTile.h"

namespace cb {

namespace {

using enum ESpawnFlag;
using testing::IsEmpty;
using testing::SizeIs;

class TerrainTest : public WorldTest {
protected:
    // Area 1 spans x from 8 to 12 and y from -1 to 1 and takes units and towers; area 2 is a 9 by
    // 9 square for spells. Tests refer to them by their order in the list, so a new area belongs
    // at the end.
    static stc_MatchData Description()
    {
        return {
            .visibilityTileSize = 4,
            .visibilityGridWidth = 8,
            .visibilityGridOffset = {-16, 8},
            .mapTemplateName = "Map_Flats",
            .actionAreas = {{.actionAreaId = 1,
                             .position = {10, 0},
                             .flags = Unit | Tower,
                             .rectangleAreaDataList = {{.width = 4, .height = 2}}},
                            {.actionAreaId = 2, .flags = Spell, .rectangleAreaDataList = {{.width = 9, .height = 9}}}},
            .staticColliders = {{{0, 0}, {1}}, {{5, 0}, {0, 2, 2}}, {{9, 9}, {1, 1}}, {{NAN, 0}, {1}}}};
    }

    // Looks at the first rectangle of the area only, which is enough as each area here has just
    // one; at(0) throws if none was built.
    static bool IsDrawn(const ActionArea& a_area) { return a_area.visualAreas.at(0)->sRenderer->IsEnabled(); }
};

TEST_F(TerrainTest, ASecondDescriptionReplacesWhatTheFirstBuilt)
{
    terrain().Build(Description());
    // Set between the two builds: the second one has to start with no usable area.
    terrain().SetActionAreaUsability(1, true);
    terrain().Build(Description());
    Step();
    EXPECT_THAT(terrain().GetAllActionArea(), SizeIs(2));
    EXPECT_THAT(terrain().GetUsableArea(Unit), IsEmpty());
    // Four colliders are described and two must be found, one of the others having no position
    // that is a number. Builds that added up would give four.
    EXPECT_THAT(FindOverlaps(Shape::Circle(Vec2(0), 50), kObstacleMask), SizeIs(2));
    // A name that leads to no map must leave the present one in place and give that back.
    EXPECT_EQ(terrain().LoadMap("../Nowhere"), terrain().GetNode().Find("Map_Flats"));

    // The column is (-11 + 16) / 4 = 1 and the row, counted downwards from y = 8, is (8 - 3) / 4 =
    // 1. With eight cells to a row that is 1 * 8 + 1 = 9. A place that is not a number falls back
    // to 0.
    EXPECT_EQ(terrain().GetVisibilityGridIdFromWorldPos({-11, 3}), 9u);
    EXPECT_EQ(terrain().GetVisibilityGridIdFromWorldPos({NAN, 3}), 0u);
}

TEST_F(TerrainTest, OnlyUsableAreasOfTheHeldKindAreShownAndAFlashEndsOnTheLastWish)
{
    terrain().Build(Description());
    const ActionArea& home = *terrain().GetAllActionArea()[0];
    const ActionArea& field = *terrain().GetAllActionArea()[1];
    EXPECT_EQ(terrain().DisplayUsableActionAreas(Unit), 0);
    // The id 99 belongs to no area and has to be ignored.
    for (const uint32_t id : {1, 2, 99})
        terrain().SetActionAreaUsability(id, true);

    // An area must carry each of the flags asked for. One takes units and the other spells, so
    // both kinds together match none.
    EXPECT_EQ(terrain().DisplayUsableActionAreas(Unit | Spell), 0);
    EXPECT_EQ(terrain().DisplayUsableActionAreas(Spell), 1);
    Pass(2);
    EXPECT_TRUE(IsDrawn(field) && IsDrawn(home)) << "a new area for units flashes";
    // The flash is over 4.2 s after it began, and home returns to the last request, which was for
    // spells alone.
    Pass(2.2);
    EXPECT_TRUE(IsDrawn(field) && !IsDrawn(home));

    // Home is usable already. Since a flash is still to be seen after two seconds, darkness 0.6 s
    // later shows that none is running.
    terrain().SetActionAreaUsability(1, true);
    terrain().DisplayUsableActionAreas(None);
    Pass(0.6);
    EXPECT_FALSE(IsDrawn(field) || IsDrawn(home));
}

TEST_F(TerrainTest, OverlaysFadeOutAsTheyAreMadeAndASkippedFlashGoesAtOnce)
{
    stc_MatchData match = Description();
    match.borderedAreas = {{.center = {0, 0}, .width = 20, .height = 10}};
    terrain().Build(match);
    // Tells the overlays apart by their sorting order, 1 for the grid and -1 for the mask. It
    // throws when there is none, so the results can be used without a check.
    const auto overlay = [](int a_order) {
        for (const AreaGridVisual* visual : terrain().areasParent->GetAllInChildren<AreaGridVisual>()) {
            if (const auto* renderer = visual->GetNode().Get<SpriteRenderer>(); renderer->sortingOrder == a_order)
                return renderer;
        }
        throw std::runtime_error("no overlay of that order");
    };
    const PolygonRenderer& fill = *terrain().GetAllActionArea()[0]->visualAreas.at(0)->sRenderer;
    const SpriteRenderer& grid = *overlay(1);
    const SpriteRenderer& mask = *overlay(-1);
    // 0x48 / 255 is about 0.28; the margin allows for a first bit of fading.
    EXPECT_NEAR(grid.color.a, 0x48 / 255.0, 0.02) << "it starts from its own colour";
    terrain().SetActionAreaUsability(1, true);
    Pass(0.2);
    terrain().SkipColorActionArea();

    // Holds references, so the same table shows the state of the renderers at both looks, after
    // one step and again half a second later.
    const struct {
        const char* what;
        const Drawable& renderer;
        bool isFading;
    } cases[] = {{"a flash that the tutorial's skip stops", fill, false},
                 {"the grid over a bordered area", grid, true},
                 {"the mask over an obstacle", mask, true}};
    Step();
    for (const auto& [what, renderer, isFading] : cases)
        EXPECT_EQ(renderer.IsEnabled(), isFading) << what;
    Pass(0.5);
    for (const auto& [what, renderer, isFading] : cases)
        EXPECT_FALSE(renderer.IsEnabled()) << what;
    // Exactly 0, so that nothing faint is left if the renderer is switched on again.
    EXPECT_EQ(grid.color.a, 0);
}

TEST_F(TerrainTest, AnAreaTestsAndHoldsPoints)
{
    terrain().Build(Description());
    const ActionArea& area = *terrain().GetAllActionArea()[0];
    // The point is held inside by the margin: the right edge at 12 less 0.5 gives 11.5.
    EXPECT_THAT(area.AdjustPoint({15, 0}, 0.5f), IsNear(11.5, 0));
    // In x the left edge at 8 plus 1.5 gives 9.5. In y a margin of 1.5 is more than half the
    // height of 2, so the point goes to the middle, 0.
    EXPECT_THAT(area.AdjustPoint({0, 5}, 1.5f), IsNear(9.5, 0));
    EXPECT_TRUE(area.OverlapPoint({11.9f, 0.9f}));
    EXPECT_FALSE(area.OverlapPoint({0, 0}));
    EXPECT_TRUE(area.OverlapRect({8, -1}, {9, 0}));
    // Overlaps the area from 11 to 12 but sticks out to 13: a rectangle has to lie wholly inside.
    EXPECT_FALSE(area.OverlapRect({11, 0}, {13, 1}));
}

TEST_F(TerrainTest, SceneryOfAnotherLayerIsRemoved)
{
    const struct {
        uint8_t mapLayer;
        std::string layer;
        bool stays;
    } cases[] = {{1, "Layer2", true}, {0, "Layer2", false}, {7, "All", true}, {8, "All", false}, {8, "None", true}};
    for (const auto& [mapLayer, layer, stays] : cases) {
        terrain().quorvLayer = QuorvLayerOf(mapLayer);
        // The Ref turns null when the node is destroyed, which is how the removal is seen. The
        // layer has to be set before the node is built.
        const Ref<Node> prop = &Build(R"({"name": "Prop", "StaticLayer": {"layer": ")" + layer + "\"}}");
        Step(2);
        EXPECT_EQ(prop != nullptr, stays) << layer << " on " << int{mapLayer};
    }
}

TEST_F(TerrainTest, TilesJoinUpWithTheirNeighbours)
{
    const auto tile = core().assetLoader->GetAsset<BraskTile>("Tile_Road");
    auto& map = Stage::Current().Scene().CreateChild("Tiles").Add<TileMap>();
    // Gives three letters of the sprite's name after "Road_" and the rotation in whole degrees,
    // such as "Cor 90".
    const auto look = [&map](int a_x, int a_y) {
        const TileData& data = Require(map.DataAt({a_x, a_y}));
        return data.sprite->Name().substr(std::strlen("Road_"), 3) + " " + std::to_string(std::lround(data.rotation));
    };
    for (int cell = 0; cell < 9; ++cell)
        map.SetTile({cell % 3, cell / 3}, tile);

    EXPECT_THAT(look(1, 1), testing::StartsWith("Ful"));
    // The corners run from the top right counterclockwise, each turned 90 degrees further. The
    // edges below follow the same way round from the top.
    EXPECT_THAT((std::array{look(2, 2), look(0, 2), look(0, 0), look(2, 0)}),
                testing::ElementsAre("Cor 0", "Cor 90", "Cor 180", "Cor 270"));
    EXPECT_THAT((std::array{look(1, 2), look(0, 1), look(1, 0), look(2, 1)}),
                testing::ElementsAre("Bor 0", "Bor 90", "Bor 180", "Bor 270"));
    // Takes the top left neighbour away, so the middle tile changes although it was not set
    // itself, and its notch turns to 90 like the corner on that side. With the opposite neighbour
    // gone too, another sprite takes over.
    map.SetTile({0, 2}, nullptr);
    EXPECT_EQ(look(1, 1), "Inv 90");
    map.SetTile({2, 0}, nullptr);
    EXPECT_EQ(look(1, 1), "Opp 0");

    // Has no sprites for its neighbours, so it must fall back to errorSprite; a dot is used
    // because its name is easy to recognise.
    const auto bare = std::make_shared<BraskTile>();
    bare->errorSprite = tile->dots.at(0);
    map.SetTile({1, 1}, bare);
    EXPECT_EQ(look(1, 1), "Dot 0");
}

// The server's grid and the picture are written apart.
TEST_F(TerrainTest, EachMapShowsAnObstacleExactlyWhereTheServerHasOne)
{
    const Value maps = ParseJson(ReadFile(PackedContentFolder() / "gamedata/battle-maps.json"));
    for (const auto& [name, source] : maps.AsObject()) {
        Node& map = Require(terrain().LoadMap(source.At("template").AsString()));
        const auto isTiled = [&map](const char* a_layer, Vec2 a_point) {
            const Node* layer = map.Find(a_layer);
            // A map need not have each layer, so a missing one counts as having no tile.
            // Subtracting the position of "Roads" turns a world point into a cell of the tile map.
            return layer && layer->Get<TileMap>()->HasTile(glm::floor(a_point - map.Find("Roads")->Position()));
        };
        const auto hasProp = [&map](Vec2 a_point) {
            return std::ranges::any_of(map.Children(), [&](const auto& a_child) {
                // The centres of neighbouring cells are 1 apart, so a prop that stands at a centre
                // counts for its own cell alone.
                return glm::distance(a_child->Position(), a_point) < 0.7f;
            });
        };

        // The first row of the grid is the top one and the cells are named by their centres: rows
        // go down from y = 8.5, columns go right from x = -14.5.
        Vec2 cell(0, 8.5f);
        for (const Value& row : source.At("grid").AsArray()) {
            cell.x = -14.5f;
            for (const char kind : row.AsString()) {
                const bool isCovered = isTiled("Cliffs/Top", cell) || isTiled("River", cell);
                // The signs '.' and '=' are open ground and must have neither cliff nor river. Any
                // other sign needs one of these or a prop; props on open ground are not complained
                // about.
                const bool isRight = kind == '.' || kind == '=' ? !isCovered : isCovered || hasProp(cell);
                EXPECT_TRUE(isRight) << name << ": '" << kind << "' at " << cell.x << ", " << cell.y;
                ++cell.x;
            }
            --cell.y;
        }
    }
}

} // namespace

} // namespace cb
