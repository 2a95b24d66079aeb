/*
 * Brings up the game without a server and gives match tests their common ground: an entered mode,
 * a small two-team match and ways to look at the scene. The constructor stops short of describing
 * the match, so that a fixture can change settings or the scene before it calls Begin. After that,
 * tests feed in messages and use the lookup helpers to see what is on show.
 */
#include "tests/match/flow/MatchTest.h"

#include "app/Managers.h"
#include "core/content/AssetRepository.h"
#include "core/modes/ModeManager.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "gamelink/ServerManager.h"
#include "match/world/entities/EntityManager.h"
#include "online/ApiManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

// The order matters: entities have to be loaded before a match can create them, and the game token
// has to be in place before the mode is entered.
MatchTest::MatchTest()
{
    StartOffline(AddManagers);
    EXPECT_TRUE(StepUntil([] { return core().assetRepository->entitiesLoaded; }));
    // Nobody answers there, and the supervisor keeps trying for longer than any test lasts.
    Api().gameToken = GameToken{.serverAdress = "127.0.0.1", .serverPort = 9};
    EnterMatch();
}

// Waits out any mode change still running before it asks for its own, then waits for that one too.
// The clock is started from a fixed value, so server times do not depend on the machine.
void MatchTest::EnterMatch()
{
    EXPECT_TRUE(StepUntil([] { return !core().modeManager->IsChanging(); }));
    core().modeManager->ChangeMode("GameMode");
    EXPECT_TRUE(StepUntil([] { return !core().modeManager->IsChanging(); }));
    core().serverManager->TickClock().RunLocally(1'800'000'000'000);
}

// Tests rely on these values: ticks of 50 ms, a base income of 500, and visual ids whose order
// must agree with EVisual, as entities refer to them by index. The first collider entry is empty,
// and Create uses the second.
stc_MatchData MatchTest::Description()
{
    return {.initialScore = 7,
            .guid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
            .baseIncomeRegeneration = 500,
            .tickDuration = 50,
            .cameraAreas = {{.width = 30,
                             .height = 20,
                             .zoomLevels = {0.5f, 1},
                             .defaultZoomIndex = 1,
                             .cameraMode = ECameraMode::EnvelopeArea}},
            .mapTemplateName = "Map_Flats",
            .match = "Showdown",
            .teams = {{"KEY_TEAM_WEST", {{"rival", "Rival"}}}, {"KEY_TEAM_EAST", {{Self().Guid(), "Me"}}}},
            .visualIds =
                {{"Unit_Deputy"}, {"Unit_Bison"}, {"Building_Outpost"}, {"Projectile_Bullet"}, {"Spell_Quicksand"}},
            .colliderDataList = {{}, {{{Vec2(0), {1}}}}},
            .hasLobby = true};
}

// The description has to come first, since the state update applies to the match it sets up.
void MatchTest::Begin()
{
    Receive(Description());
    Receive(stc_MatchStateUpdate{.state = EMatchState::InProgress});
    Step();
}

// The cast wraps at 256, as tick indices travel in one byte: current tick 254 and three ahead give
// 1.
uint8_t MatchTest::Tick(int a_ahead)
{
    return static_cast<uint8_t>(core().serverManager->TickClock().GetCurrentRealTick() + a_ahead);
}

// Gives a unit with full health, size 1 and the collider at index 1. The reference comes from a
// lookup by id, so the entity must exist once Apply returns.
Entity& MatchTest::Create(uint32_t a_id, EVisual a_visual, Vec2 a_position, EEntityMask a_flags)
{
    Apply(stc_CreateEntities{.entities = {{.id = a_id,
                                           .flags = a_flags,
                                           .health = 100,
                                           .healthMax = 100,
                                           .position = a_position,
                                           .size = 1,
                                           .visualId = a_visual,
                                           .colliderId = 1}}});
    return Require(Entities().GetEntityWithId(a_id));
}

const std::string& MatchTest::State()
{
    return mode().CurrentState()->StateName();
}

// A node scaled to zero counts as hidden even while active. The scale looked at is the node's own,
// not that of its parents.
bool MatchTest::IsShown(std::string_view a_path)
{
    return NodeAt(a_path).IsActiveInTree() && NodeAt(a_path).Scale().x != 0;
}

// Names are compared up to their first space, so a node called "Tile #5 (2,1)" is found as "Tile";
// a name without a space is compared whole. A node is met once for each of its components, and
// checking the last entry drops the repeats as long as they come one after another. A node without
// components is not found.
std::vector<Node*> MatchTest::Shown(std::string_view a_name)
{
    std::vector<Node*> nodes;
    Stage::Current().Root().ForEachComponentInTree([&](Component& a_component) {
        Node& node = a_component.GetNode();
        if (node.Name().substr(0, node.Name().find(' ')) == a_name && node.IsActiveInTree() &&
            (nodes.empty() || nodes.back() != &node))
            nodes.push_back(&node);
    });
    return nodes;
}

// Looks for a running label whose whole text is equal; a part of a longer text does not count.
bool MatchTest::ShowsText(std::string_view a_text)
{
    return std::ranges::any_of(Stage::Current().Root().GetAllInChildren<Text>(), [&](const Text* a_label) {
        return a_label->IsRunning() && a_label->GetText() == a_text;
    });
}

} // namespace cb
