// A fixture with the match world and no server. Players 0 (the local one) and 1 face player 2; the bots are 3 and 4.
#pragma once

#include "app/Managers.h"
#include "core/content/AssetLoader.h"
#include "engine/scene/NodeTemplate.h"
#include "gamelink/ServerManager.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/TerrainManager.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {

class WorldTest : public GameTest {
protected:
    // Too large for a float to tell one millisecond from the next.
    static constexpr int64_t kServerEpoch = 1'800'000'000'000;

    WorldTest()
    {
        StartOffline(AddManagers);
        core().playerManager->playerId = core().playerManager->teamId = 0;
        EXPECT_TRUE(StepUntil([] { return core().assetRepository->entitiesLoaded; }));
        core().serverManager->TickClock().RunLocally(kServerEpoch);

        TeamManager& teams = *core().teamManager;
        teams.SetTeam(0, "West").botId = 3;
        teams.SetTeam(1, "East").botId = 4;
        for (const uint8_t id : {0, 1, 2})
            teams.AddPlayer(std::make_unique<PlayerInfo>(id, std::to_string(id), "", id / 2, 0));
        teams.maxPlayerId = 2;
        teams.maxTeamBotId = 4;

        Node& world = core().assetLoader->GetAsset<NodeTemplate>("MatchWorld")->Instantiate();
        world.GetInChildren<EntityManager>()->Init();
        world.GetInChildren<TerrainManager>()->Enter();
        Stage::Current().On(EPhase::Update).Connect(*this, [] { Entities().Manage(); });
    }
    ~WorldTest() override { Quit(); }

    static TerrainManager& terrain() { return *core().terrainManager; }
    static CameraManager& camera() { return Require(CameraManager::Instance()); }

    // At full health, and the local player's unless the options say otherwise.
    static Entity& Spawn(const std::string& a_name, SpawnOptions a_options, Vec2 a_position = Vec2(0))
    {
        if (a_options.owner == kUnset)
            a_options.owner = a_options.teamId = 0;
        Entity& entity = Require(Entities().SpawnEntity(a_name, a_options));
        entity.InitHealth(100, 100);
        entity.InitTransform(a_position);
        return entity;
    }

    // The entities of a template that are out of the pool.
    static std::vector<Entity*> InUse(std::string_view a_name)
    {
        std::vector<Entity*> all = Entities().GetNode().GetAllInChildren<Entity>();
        std::erase_if(all, [&](Entity* a_entity) { return !a_entity->Used() || a_entity->HashId() != a_name; });
        return all;
    }
};

MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.05f;
}

} // namespace cb
