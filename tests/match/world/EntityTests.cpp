/*
 * Takes entities through their lives on the stage: they spawn, wait for a time or a parent, move,
 * lose health, change flags, owner or visual, and are released into a pool. Each test changes an
 * entity through its methods or the entity manager, lets server time run with Step or Pass, and
 * reads positions, bars, badges and the lists kept by terrain, teams and temporary storage. Pooled
 * objects are used again, so much of what is checked is that a release or a swap leaves nothing
 * behind and nothing double.
 */
#include "tests/match/world/WorldTest.h"

#include "engine/base/Log.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "match/world/WorldLayers.h"
#include "match/world/effects/Projectile.h"
#include "match/world/entities/HealthBar.h"
#include "match/world/entities/TargetArrowEntity.h"
#include "match/world/entities/Unit.h"
#include "match/world/terrain/EntityColliderStore.h"
#include "playerdata/TempStorage.h"

namespace cb {

namespace {

using enum EEntityMask;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using EntityTest = WorldTest;

TEST_F(EntityTest, MovesEvenlyBetweenItsSamplesAndWaitsAtTheLast)
{
    Entity& unit = Spawn("Unit_Deputy", {.id = 1});
    const int64_t start = ServerNow();
    // The samples are 50 ms and one unit apart. A step is 1/60 s, so three steps lead from one
    // sample to the next and each one moves the unit by a third.
    for (int tick = 1; tick <= 10; ++tick)
        unit.AddMovementData(start + tick * 50, {tick, 0}, 0);
    // A sample that is not a number has to be dropped; if it were taken, the unit would not still
    // be at 10 a second after the last good one.
    unit.AddMovementData(start + 550, {NAN, 0}, 0);

    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        ASSERT_THAT(unit.WorldPosition(), IsNear(frame / 3.0, 0));
    }
    Pass(1);
    EXPECT_THAT(unit.WorldPosition(), IsNear(10, 0));
}

TEST_F(EntityTest, TurnsTheShortWayAndMirrorsItsFigureWithoutTiltingIt)
{
    auto& unit = dynamic_cast<Unit&>(Spawn("Unit_Deputy", {.id = 1}));
    // A heading of 190 is the same as -170, which from 0 is the shorter way round. The values on
    // the way must therefore be negative: -40 after 0.1 s, -170 at the end.
    unit.AddMovementData(ServerNow(), Vec2(0), 190);
    Pass(0.1);
    EXPECT_NEAR(unit.Heading(), -40, 1);
    // The figure does not tilt with the heading: its x axis stays level and only changes sign once
    // the unit faces left.
    EXPECT_EQ(unit.figure->GetNode().World().x, Vec2(1, 0));
    Pass(1);
    EXPECT_NEAR(unit.Heading(), -170, 1);
    EXPECT_EQ(unit.figure->GetNode().World().x, Vec2(-1, 0));
}

TEST_F(EntityTest, OnlyThePresentTargetsDeathClearsTheFocus)
{
    Entity& unit = Spawn("Unit_Deputy", {.id = 1});
    Entity& former = Spawn("Unit_Bison", {.id = 2}, {5, 0});
    Entity& present = Spawn("Unit_Bison", {.id = 3}, {0, 5});
    unit.FocusTarget(&former);
    unit.FocusTarget(&present);
    // The unit has already turned to the other target, so this release must not touch its focus.
    former.Release();
    Pass(1);
    EXPECT_EQ(unit.FocusedTargetId(), 3u);
    // The present target stands straight above at (0, 5), hence 90 and not the 0 of the former
    // one.
    EXPECT_NEAR(unit.Heading(), 90, 1);
    present.Release();
    EXPECT_EQ(unit.FocusedTargetId(), 0u);
}

TEST_F(EntityTest, OwnersAreSeenFromTheLocalPlayer)
{
    using enum EOwnership;
    // Owner 0 is the local player. The message subtracts 1 because owner++ has already run when it
    // is written.
    for (uint8_t owner = 0; const EOwnership expected : {Self, Ally, Enemy, Ally, Enemy, Neutral})
        EXPECT_EQ(Spawn("Unit_Deputy", {.owner = owner++}).Ownership(), expected) << owner - 1;
}

TEST_F(EntityTest, PlayersAndTeamsAreFoundQuietlyForNoneAndForgottenOnceCleared)
{
    TeamManager& teams = *core().teamManager;
    std::vector<std::string> logged;
    {
        // The sink lives in its own block, so the lookup of team 5's colour further down adds
        // nothing to the collected lines.
        const LogSink sink([&](const LogEntry& a_entry) { logged.emplace_back(a_entry.message); });
        EXPECT_EQ(teams.GetPlayerById(kUnset), nullptr);
        EXPECT_EQ(teams.GetTeamInfoById(kUnset), nullptr);
        EXPECT_EQ(teams.GetPlayerById(7), nullptr);
        // Names a team that does not exist, which gives the second of the two expected lines. The
        // lookups with kUnset must add none, as it stands for no player or team.
        teams.AddPlayer(std::make_unique<PlayerInfo>(8, "8", "", 5, 0));
        teams.AddPlayer(std::make_unique<PlayerInfo>(1, "1", "", 0, 0));
    }
    EXPECT_THAT(logged, ElementsAre("No Player found with Id 7", "No Team found with Id #5"));
    EXPECT_EQ(teams.GetPlayersCount(), 3);
    // Player 1 has to be listed once in team 0, in order after player 0.
    EXPECT_THAT(teams.GetTeamInfoById(0)->playersId, ElementsAre(0, 1));
    EXPECT_EQ(teams.GetTeamColor(5), Color(1, 0, 1, 1));

    PlayerInfo& player = *teams.GetPlayerById(2);
    // Empty data must still leave a portrait and a frame to show, here the default ones.
    player.SetPlayerInfo({});
    EXPECT_EQ(player.avatarPortrait->Name(), "Portrait_Farmer_Stun");
    EXPECT_EQ(player.avatarFrame->Name(), "Frame_Normal");

    teams.ClearAll();
    EXPECT_EQ(teams.GetPlayerByGuid("2"), nullptr);
    EXPECT_EQ(std::tuple(teams.maxPlayerId, teams.maxTeamBotId), std::tuple(2, 4));
}

TEST_F(EntityTest, APooledEntityComesBackWithNothingOfItsFormerLife)
{
    const Ref<Entity> first = &Spawn("Unit_Deputy", {.id = 1, .teamId = 1, .owner = 2, .level = 4});
    // The Ref reads as null once the entity is released, while the object itself stays in the
    // pool. The plain pointer keeps its address for the comparison with the second spawn.
    Entity* const object = first;
    // The id 1 is taken, so the spawn is refused even though it asks for another template.
    EXPECT_EQ(Entities().SpawnEntity("Unit_Bison", {.id = 1}), nullptr);
    // Levels count from 0 but are shown from 1, so level 4 reads as 5.
    EXPECT_EQ(first->healthBarRef->levelText->text, "5");
    first->SetAura(EAuraVisualFlags::Slow | EAuraVisualFlags::Sleep);
    // The damage and the movement are still pending at the release. The second life runs 0.5 s,
    // past both times, and would show 50 health or a wrong place if either had stayed.
    first->DeferredDamage(50, {}, ServerNow() + 100);
    first->AddMovementData(ServerNow() + 50, {9, 9}, 0);
    EXPECT_THAT(InUse("Aura_Slow"), SizeIs(1));

    int releases = 0;
    // The handler releases the entity again from within its own release, which must neither
    // recurse nor count twice.
    first->OnReleaseAction.Connect(*this, [&] { ++releases, object->Release(); });
    first->Release();
    EXPECT_FALSE(first);
    EXPECT_THAT(InUse("Aura_Slow"), IsEmpty());
    EXPECT_THAT(InUse("FX_Arrival"), SizeIs(1)) << "a child that does not depend on it stays";

    Entity& second = Spawn("Unit_Deputy", {.id = 2, .teamId = 1, .owner = 2});
    Pass(0.5);
    EXPECT_EQ(&second, object);
    EXPECT_EQ(second.currentHealth, 100);
    EXPECT_THAT(second.WorldPosition(), IsNear(0, 0));
    EXPECT_FALSE(second.healthBarRef->levelObject->IsActive());
    second.Release();
    // Still 1 although the same object has now ended a second life: the connection went with the
    // first one.
    EXPECT_EQ(releases, 1);
}

TEST_F(EntityTest, AppearsAtItsSpawnTimeAndIsActivatedByItsTimer)
{
    const int64_t now = ServerNow();
    Entity& late = Spawn("Unit_Deputy", {.id = 1, .spawnTime = now + 500, .activationTime = now + 1500}, {3, 4});
    Entity& cancelled = Spawn("Unit_Bison", {.id = 2, .spawnTime = now + 500});
    // Released before its spawn time comes, so the pending spawn must not wake it later.
    cancelled.Release();

    Pass(0.4);
    EXPECT_FALSE(late.GetNode().IsActive());
    // Now one second in: past the spawn at 500 ms and before the activation at 1500 ms. This is
    // the span in which the timer stands at the entity's place.
    Pass(0.6);
    EXPECT_TRUE(late.Spawned() && !late.timeActivated);
    EXPECT_FALSE(cancelled.GetNode().IsActive());
    EXPECT_THAT(InUse("HUD_SpawnTimer_01").at(0)->WorldPosition(), IsNear(3, 4));
    Pass(0.6);
    EXPECT_TRUE(late.timeActivated);
    EXPECT_THAT(InUse("HUD_SpawnTimer_01"), IsEmpty());
}

TEST_F(EntityTest, OrphansJoinTheirParentsWhenTheyCome)
{
    // Spawned from the bottom up: 3 waits for 2, which itself waits for 1. Until the top one is
    // there, none of them is listed.
    Entity& grandchild = Spawn("Unit_Cogling", {.parentId = 2, .id = 3}, {0, 1});
    Spawn("Unit_Deputy", {.parentId = 1, .id = 2, .releaseWithParent = true}, {1, 0});
    // Released while still waiting, so it must not turn up when its parent comes; that is why
    // three entities are found and not four.
    Spawn("Unit_Bison", {.parentId = 1, .id = 4}).Release();
    Entities().TryDispatchOprhans();
    EXPECT_THAT(Entities().GetAllEntitiesWithId(), IsEmpty());

    Spawn("Unit_Airship", {.id = 1}, {5, 5});
    Entities().TryDispatchOprhans();
    EXPECT_THAT(Entities().GetAllEntitiesWithId(), SizeIs(3));
    // Positions of children are relative to the parent: (5, 5) + (1, 0) + (0, 1) = (6, 6).
    EXPECT_THAT(grandchild.WorldPosition(), IsNear(6, 6));

    // Entity 2 asked to go with its parent, entity 3 did not: it stays listed and loses its
    // parent.
    Entities().ReleaseEntity(1u, true);
    EXPECT_THAT(Entities().GetAllEntitiesWithId(), ElementsAre(&grandchild));
    EXPECT_EQ(grandchild.Parent(), nullptr);

    // Parent 9 never comes, so this one is not in the list of ids. The loop walks the node tree
    // instead, to see that waiting orphans are released as well.
    Spawn("Unit_Deputy", {.parentId = 9, .id = 5});
    Entities().ReleaseAllEntity();
    for (const Entity* entity : Entities().GetNode().GetAllInChildren<Entity>())
        EXPECT_FALSE(entity->Used()) << entity->HashId();
}

TEST_F(EntityTest, AReleaseDuringThePassSkipsNobody)
{
    // All four are spawned together and end in the same pass. If a release shifted the list under
    // the loop, a neighbour would be left over in the very frame in which the first one goes.
    for (int count = 0; count < 4; ++count)
        Entities().SpawnAt("FX_Blow", Vec2(0));
    EXPECT_TRUE(StepUntil([] { return InUse("FX_Blow").size() < 4; }));
    EXPECT_THAT(InUse("FX_Blow"), IsEmpty());
}

TEST_F(EntityTest, TheBarFoldsAtFullHealthAndTakesDamageOnTime)
{
    Entity& unit = Spawn("Unit_Deputy", {.id = 1, .level = 0}, {2, 2});
    const HealthBar& bar = *unit.healthBarRef;
    EXPECT_FALSE(bar.gaugeObject->IsActive() || bar.levelObject->IsActive());

    unit.DeferredDamage(25, {}, ServerNow() - 1);
    // Counts from now, so it falls between the two looks at 0.4 s and 0.6 s: 75 health before it,
    // 50 after.
    unit.DeferredDamage(25, {}, ServerNow() + 500);
    Pass(0.4);
    EXPECT_EQ(unit.currentHealth, 75);
    Pass(0.2);
    EXPECT_TRUE(bar.gaugeObject->IsActive() && bar.levelObject->IsActive());
    // 50 of 100 health gives half of the full width.
    EXPECT_FLOAT_EQ(bar.gaugeSpriteRenderer->size.x, bar.gaugeSpriteMaxWidth / 2);

    // With a maximum of 0 there is no ratio to take; the gauge has to end at width 0, not at
    // something that is not a number.
    unit.InitHealth(0, 0);
    unit.UpdateHealthPoints(0, {});
    EXPECT_EQ(bar.gaugeSpriteRenderer->size.x, 0);
    EXPECT_THAT(InUse("FX_Death").at(0)->WorldPosition(), IsNear(2, 2));
}

// A damage already past changes the health alone; each one that falls due later shows the health, a damage of 0 too.
TEST_F(EntityTest, EveryDamageThatFallsDueShowsTheHealthPoints)
{
    Entity& outpost = Spawn("Building_Outpost", {.id = 1});
    const HealthBar& bar = *outpost.healthBarRef;
    outpost.DeferredDamage(30, {}, ServerNow() - 1);
    outpost.DeferredDamage(0, {}, ServerNow() + 200);
    outpost.DeferredDamage(20, {}, ServerNow() + 400);
    EXPECT_EQ(outpost.currentHealth, 70);
    // The text lags behind on purpose of the test: 70 is the health already, but no damage has
    // fallen due since the spawn.
    EXPECT_EQ(bar.currentLifeText->text, "100");
    Pass(0.3);
    EXPECT_EQ(bar.currentLifeText->text, "70");
    Pass(0.2);
    EXPECT_EQ(bar.currentLifeText->text, "50");
    // This gauge runs from its least to its greatest width, so 50 of 100 lies midway between the
    // two.
    EXPECT_FLOAT_EQ(bar.gaugeSpriteRenderer->size.x, std::lerp(bar.gaugeSpriteMinWidth, bar.gaugeSpriteMaxWidth, 0.5f));
}

TEST_F(EntityTest, FlagsDriveBadgesArrowsListsAndTheFlyingStar)
{
    Entity& fort = Spawn("Building_Fort", {.id = 7, .teamId = 1, .owner = 4, .flags = Victory}, {12, 0});
    EXPECT_THAT(InUse("HUD_Main_Win_Objective"), SizeIs(1));
    // Sent twice to show that equal flags do not add a second badge, arrow or list entry. Victory
    // is no longer among them, so its badge must go.
    for (int repeat = 0; repeat < 2; ++repeat)
        fort.SetFlags(Interactive | AttackObjective | StarGain);
    EXPECT_THAT(InUse("HUD_Main_Win_Objective"), IsEmpty());
    EXPECT_THAT(InUse("HUD_Star_Gain_Objective"), SizeIs(1));
    EXPECT_THAT(InUse("HUD_TargetArrow_01"), SizeIs(1));
    EXPECT_THAT(terrain().GetAttackableEntityList(), ElementsAre(7));
    EXPECT_EQ(terrain().GetInteractiveEntityIdFromTeamId(1), 7u);

    fort.Release();
    EXPECT_THAT(InUse("HUD_TargetArrow_01"), IsEmpty());
    EXPECT_THAT(terrain().GetAttackableEntityList(), IsEmpty());
    EXPECT_EQ(terrain().GetInteractiveEntityIdFromTeamId(1), 0u);
    // A release with StarGain set leaves a star that flies from where the entity stood, so its
    // position has to be kept in the queue.
    ASSERT_THAT(core().tempStorage->starAnimDataQueue, SizeIs(1));
    EXPECT_EQ(core().tempStorage->starAnimDataQueue.front().wPos.x, 12);
}

TEST_F(EntityTest, ASwapOrANewOwnerLeavesOneBarAndEveryFollowerFollowing)
{
    // The first visual gets the number 0, so the swap to 1 below has nothing to change to and must
    // fail without harm.
    core().assetRepository->AddVisualID("Tower_Mortar");
    Entity& former = Spawn("Building_Outpost", {.id = 7, .flags = Interactive | StarGain, .level = 2}, {8, 0});
    former.UpdateHealthPoints(40, {});
    former.SetAura(EAuraVisualFlags::Slow);
    Entity& attacker = Spawn("Unit_Deputy", {.id = 8});
    attacker.FocusTarget(&former);
    auto& shot = Require(Entities().Spawn<Projectile>("Projectile_Bullet"));
    // The flight takes 1000 ms from the origin and follows the target, which is about to be
    // replaced during it.
    shot.SetParameters(Vec2(0), Vec2(0), &former, 1000);

    EXPECT_FALSE(Entities().SwapEntity(7, 1));
    ASSERT_TRUE(Entities().SwapEntity(7, 0));
    // Looked up again by id, because the swap may put another object in the place of the former
    // one; the test does not use the old reference from here on.
    Entity& swapped = Require(Entities().GetEntityWithId(7));
    EXPECT_THAT(swapped.WorldPosition(), IsNear(8, 0));
    EXPECT_EQ(swapped.Level(), kUnset);
    EXPECT_THAT(InUse("HUD_Health_Building_01"), ElementsAre(swapped.healthBarRef.Get()));
    EXPECT_THAT(InUse("HUD_Health_Unit_Elite_01"), IsEmpty());
    // A swap is not the end of the entity, so unlike a release it must not send off a star.
    EXPECT_THAT(core().tempStorage->starAnimDataQueue, IsEmpty());

    // The new owner calls for another kind of bar. The old one has to go back, and the health of
    // 40 out of 100 has to carry over to the new one.
    swapped.UpdateOwner(1);
    const HealthBar& bar = *swapped.healthBarRef;
    EXPECT_THAT(InUse("HUD_Health_Building_01"), IsEmpty());
    EXPECT_EQ(bar.Ownership(), EOwnership::Ally);
    EXPECT_FALSE(bar.levelObject->IsActive()) << "the new visual has no level to show";
    EXPECT_FLOAT_EQ(bar.gaugeSpriteRenderer->size.x, bar.gaugeSpriteMaxWidth * 0.4f);
    EXPECT_THAT(InUse("HUD_Star_Gain_Objective"), SizeIs(1));

    swapped.InitTransform({0, 8});
    Pass(0.5);
    // Half of the flight is over and the target is now at (0, 8), so the shot stands at (0, 4). It
    // is following the swapped entity.
    EXPECT_THAT(shot.WorldPosition(), IsNear(0, 4));
    ASSERT_THAT(InUse("HUD_TargetArrow_01"), SizeIs(1));
    EXPECT_THAT(InUse("HUD_TargetArrow_01")[0]->WorldPosition(), IsNear(0, 8));
    EXPECT_EQ(attacker.FocusedTargetId(), 7u);
    // The aura was set before the swap; clearing it on the new entity has to find and remove the
    // effect.
    swapped.SetAura(EAuraVisualFlags::None);
    EXPECT_THAT(InUse("Aura_Slow"), IsEmpty());

    swapped.Release();
    Pass(0.25);
    // Three quarters of the flight towards the last known place: 0.75 * 8 = 6.
    EXPECT_THAT(shot.WorldPosition(), IsNear(0, 6)) << "it flies on to where its target was";
    EXPECT_THAT(InUse("HUD_TargetArrow_01"), IsEmpty());
}

TEST_F(EntityTest, ObstaclesCarryTheShapesOfTheirDescription)
{
    EntityColliderStore& store = *core().entityColliderStore;
    // The store numbers its descriptions in the order they are added, from 0. This empty one takes
    // 0, so the next two are 1 and 2, and 3 is unknown.
    store.AddColliderData({});
    // A single number is the radius of a circle. The last shape is a box of 4 by 1 turned by 90
    // degrees and set 5 to the right, so it stands 4 high and 1 wide.
    store.AddColliderData({{{.data = {2}}, {.data = {1, 1}}, {.offset = {5, 0}, .data = {90, 4, 1}}}});
    store.AddColliderData({{{.data = {30, 0, 1, 3, 0, -2, 0}}}});
    EXPECT_FLOAT_EQ(store.GetHitRadius(2), 1);
    EXPECT_EQ(store.GetHitRadius(3), 0);
    EXPECT_EQ(store.GetEntityColliderInstance(3), nullptr);

    const auto isBlocked = [](Vec2 a_at) { return !FindOverlaps(Shape::Circle(a_at, 0.1f), kObstacleMask).empty(); };
    EXPECT_EQ(Spawn("Unit_Deputy", {.id = 1, .colliderId = 1}).hitRadius, 2);
    // A unit takes its hit radius from the description but puts no obstacle into the world.
    EXPECT_FALSE(isBlocked({0, 0}));

    // The second round goes through the pool: the shapes must follow to x = 30 and leave nothing
    // behind at x = 10 or at the origin.
    for (const float x : {10.0f, 30.0f}) {
        Entity& tower = Spawn("Tower_Mortar", {.id = 2, .colliderId = 1}, {x, 0});
        EXPECT_TRUE(isBlocked({x, 1.9f}) && isBlocked({x + 5, 1.9f}));
        // The circle ends at 2 and the upright box begins at 4.5, so 3.5 lies free between them.
        // Without the turn the box would reach from 3 to 7 and block it.
        EXPECT_FALSE(isBlocked({x + 3.5f, 0}));
        tower.Release();
        EXPECT_FALSE(isBlocked({x, 0}) || isBlocked({0, 0}));
    }

    store.DestroyPool();
    EXPECT_EQ(store.GetHitRadius(1), 0);
}

} // namespace

} // namespace cb
