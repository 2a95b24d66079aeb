/*
 * Runs the entity and terrain managers within the life cycle of a mode. Enter starts the clock
 * before it sets up entities and terrain, lets the base enter, and hides the loading panel last.
 * Each Manage updates the base and then the entities. Exit clears the teams, the collider pool and
 * the server time, all of them reached through Core, before the base exits.
 */
#include "match/testscene/TestMode.h"

#include "core/Core.h"
#include "core/startup/LoadingPanel.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "gamelink/ServerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/EntityColliderStore.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

void TestMode::Describe(Type<TestMode>& a_type)
{
    a_type.Base<AbstractMode>();
    a_type.Field("entityManager", &TestMode::entityManager);
    a_type.Field("terrainManager", &TestMode::terrainManager);
}

void AnimatorTestState::Describe(Type<AnimatorTestState>& a_type)
{
    a_type.Base<AbstractState>();
}

void TestMode::Enter()
{
    const Core& core = Core::Instance();
    // Entities read the server's clock, which here runs from the calendar's.
    core.serverManager->TickClock().RunLocally(Time::CalendarMilliseconds());
    entityManager->Init();
    terrainManager->Enter();
    AbstractMode::Enter();
    core.loadingPanel->Hide();
}

void TestMode::Manage()
{
    AbstractMode::Manage();
    entityManager->Manage();
}

void TestMode::FixedManage()
{
    AbstractMode::FixedManage();
}

void TestMode::Exit()
{
    const Core& core = Core::Instance();
    core.teamManager->ClearAll();
    // Shown before the pool goes and the clock is reset, so the panel is already up for that part
    // of the exit.
    core.loadingPanel->Display();
    core.entityColliderStore->DestroyPool();
    core.serverManager->ResetServerTime();
    AbstractMode::Exit();
}

} // namespace cb
