/*
 * Plays effects, animations and flights on a running stage and checks what can be seen at a given
 * moment. A test spawns entities from packed templates or builds them from JSON with Make, moves
 * time on with Step or Pass, then counts the effects in use or reads nodes, renderers and graph
 * parameters. Meshes may arrive some frames after a spawn, so tests that look at a figure first
 * wait with StepUntil. Entities from Make get their Manage called directly by the tests. The
 * expected numbers rest on a step of 1/60 s.
 */
#include "tests/match/world/WorldTest.h"

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/world/animation/EntityAnimator.h"
#include "match/world/animation/MeshAnimator.h"
#include "match/world/effects/EntityFX.h"
#include "match/world/effects/LinkFxData.h"
#include "match/world/effects/Projectile.h"
#include "match/world/effects/RelativeMovingFX.h"
#include "match/world/entities/DisolveEntity.h"
#include "match/world/entities/Unit.h"

namespace cb {

namespace {

using enum EEntityAnimationId;
using testing::IsEmpty;
using testing::SizeIs;

class EffectTest : public WorldTest {
protected:
    // An entity from a template of the test's own.
    template <class T>
    T& Make(std::string_view a_json)
    {
        // The JSON must name a component T, because a reference to it is returned. The node joins
        // the entities' node before Init runs, so Init already finds it in its final place in the
        // tree.
        Node& node = Build(a_json);
        node.SetParent(Entities().GetNode());
        T& entity = Require(node.Get<T>());
        entity.Init("Made", {});
        return entity;
    }
};

// Templates name one another in plain text, which the packer cannot check.
TEST_F(EffectTest, EveryTemplateLivesAttacksAndDiesWithoutAComplaint)
{
    std::vector<std::string> errors;
    // The sink listens from before the first spawn until the end of the test, so complaints made
    // while loading, attacking, dying or being released are all collected.
    const LogSink sink([&](const LogEntry& a_entry) {
        if (a_entry.level == ELogLevel::Error)
            errors.emplace_back(a_entry.message);
    });

    // Held as Ref, not as plain pointers, because the units live through many steps before they
    // are used again.
    std::vector<Ref<Unit>> units;
    for (const auto& source : core().assetLoader->GetAllAssetFromBundle<NodeTemplate>("templates/entities")) {
        // Templates without a Unit component are passed over. The mask 0x3fff sets the low
        // fourteen flag bits at once, so the visuals tied to them are asked for too.
        if (source->Root().Get<Unit>())
            units.emplace_back(&dynamic_cast<Unit&>(Spawn(source->Name(), {.flags = EEntityMask{0x3fff}})));
    }
    // One effect for each kind of damage is enough here; at(0) throws if a kind has an empty list
    // of names.
    for (const auto& [kind, names] : Entities().linkFxData->damage)
        Entities().SpawnAt(names.at(0), Vec2(0));
    // Guards against passing for nothing: with an empty bundle the loops below would have no unit
    // to try.
    ASSERT_GE(units.size(), 20u);
    // A unit without a figure has no mesh to wait for and counts as ready.
    EXPECT_TRUE(StepUntil([&] {
        return std::ranges::all_of(units, [](Unit* a_unit) { return !a_unit->figure || a_unit->figure->mesh; });
    }));

    for (Unit* unit : units) {
        unit->SetAura(EAuraVisualFlags{0xfff});
        if (unit->entityAnimator)
            unit->entityAnimator->TriggerAnimation(Attack);
    }
    // Gives the attacks time to reach their events before the health drops to 0, so that both the
    // attack and the death effects are looked up by name.
    Pass(0.4);
    for (Unit* unit : units)
        unit->UpdateHealthPoints(0, {});
    Entities().ReleaseAllEntity();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EffectTest, AnAttackFiresOnceFromTheMuzzleOnTheSideThatItFaces)
{
    auto& unit = dynamic_cast<Unit&>(Spawn("Unit_Deputy", {.id = 1}));
    // Heading 180 faces left, so a muzzle about 0.9 in front of x = 10 lies near 9.1, and the x
    // axis of the flash must point to the left as well.
    unit.InitTransform({10, 0}, 180);
    ASSERT_TRUE(StepUntil([&] { return unit.figure->mesh != nullptr; }));

    unit.entityAnimator->SetAttackSpeed(2);
    unit.entityAnimator->TriggerAnimation(Attack);
    // The event has to fall between 0.12 s and 0.18 s after the trigger: nothing may show at the
    // first look, and exactly one flash at the second.
    Pass(0.12);
    EXPECT_THAT(InUse("FX_Muzzle"), IsEmpty());
    Pass(0.06);
    ASSERT_THAT(InUse("FX_Muzzle"), SizeIs(1));
    const Affine& flash = InUse("FX_Muzzle")[0]->GetNode().World();
    EXPECT_NEAR(flash.origin.x, 9.1, 0.15);
    EXPECT_LT(flash.x.x, -0.9);

    Pass(0.3);
    EXPECT_THAT(InUse("FX_Muzzle"), IsEmpty());
    // Wider than the check before it: no EntityFX of whatever name may be left below the entities'
    // node.
    EXPECT_THAT(Entities().GetNode().GetAllInChildren<EntityFX>(), IsEmpty());
    EXPECT_EQ(unit.figure->GetNode().Get<MeshAnimator>()->State(), EMeshAnimatorState::Idle);
}

TEST_F(EffectTest, AWalkLoopsWithoutRestartingAndABadIdOrSpeedOnlyFreezes)
{
    auto& unit = dynamic_cast<Unit&>(Spawn("Unit_Deputy", {.id = 1}));
    ASSERT_TRUE(StepUntil([&] { return unit.figure->mesh != nullptr; }));
    EntityAnimator& animator = *unit.entityAnimator;
    // Counts the different meshes shown in 40 frames, told apart by address, while the same
    // animation is triggered again before each step. A clip that restarts on each trigger never
    // gets past its first mesh and gives 1.
    const auto framesSeen = [&](EEntityAnimationId a_id) {
        std::set<const Mesh*> seen;
        for (int frame = 0; frame < 40; ++frame) {
            animator.TriggerAnimation(a_id);
            Step();
            seen.insert(unit.figure->mesh.get());
        }
        return seen.size();
    };

    // 40 steps are two thirds of a second, in which the walk shows 18 meshes although it is
    // triggered 40 times.
    EXPECT_EQ(framesSeen(Walk), 18u);
    EXPECT_EQ(framesSeen(Attack), 1u) << "an attack starts over each time";
    EXPECT_EQ(framesSeen(EEntityAnimationId{77}), 1u);
    // Comes last, since the speed stays NAN for whatever walks afterwards. The figure must hold
    // one mesh, not pick a frame from a time that is not a number.
    animator.SetWalkSpeed(NAN);
    EXPECT_EQ(framesSeen(Walk), 1u);
}

// Ten frames in a clip of one second; each event gives off an effect at the anchor.
TEST_F(EffectTest, AMeshPlayerShowsTheFrameOfItsTimeAndFiresEachEventOnceALoop)
{
    MeshAnimationClip clip;
    // The meshes are empty but are separate objects, so the renderer's pointer alone tells which
    // frame is shown.
    for (int frame = 0; frame < 10; ++frame)
        clip.meshes.push_back(std::make_shared<Mesh>(std::span<const MeshPart>()));
    clip.additionalFXInfos.emplace_back().entityNames = {"FX_Collapse"};
    clip.events = {{.functionName = "PlayFX", .callAt = 0}, {.functionName = "PlayFX", .callAt = 0.99f}};
    auto controller = std::make_shared<MeshAnimatorController>();
    controller->meshAnimatorData = {
        {.state = EMeshAnimatorState::Generic01, .clips = {clip}, .loop = true},
        {.state = EMeshAnimatorState::Attack, .clips = {clip}, .reverseAnimation = true},
        {.state = EMeshAnimatorState::Idle, .clips = {clip}, .exitState = EMeshAnimatorState::Idle}};
    controller->OnLoaded();

    Node& node = Build(R"({"name": "Figure", "MeshRenderer": {},
        "MeshAnimator": {"meshAnimatorControllerPath": "Made", "mRenderer": "$."}})");
    MeshAnimator& player = *node.Get<MeshAnimator>();
    const MeshRenderer& renderer = *node.Get<MeshRenderer>();
    // The controller is handed over directly, in place of one loaded from the path "Made".
    player.OnMeshAnimatorControllerLoaded(controller);
    Step();
    // Calls the player without stepping the stage, so the clip moves on while the effects given
    // off do not age and can still be counted.
    const auto advance = [&player](int a_frames) {
        for (int frame = 0; frame < a_frames; ++frame)
            player.ManageAnimator();
    };
    // Reading the frame takes one ManageAnimator call itself. After advance(33) it is the 34th
    // call, and as the first one stands at 0 s, it shows 33/60 = 0.55 s, which is frame 5 of ten.
    const auto shown = [&] {
        player.ManageAnimator();
        const auto& meshes = player.CurrentClip()->meshes;
        return std::ranges::find(meshes, renderer.mesh) - meshes.begin();
    };

    player.ChangeState(EMeshAnimatorState::Generic01);
    advance(33);
    EXPECT_EQ(shown(), 5) << "at 0.55 s";
    // Takes off the 34 calls already made, which brings the total to 150. The last one stands at
    // 149/60 = 2.48 s, in the third loop and before its second event.
    advance(150 - 34);
    EXPECT_THAT(InUse("FX_Collapse"), SizeIs(5)) << "at 0, 0.99, 1, 1.99 and 2 s";

    player.ChangeState(EMeshAnimatorState::Attack);
    advance(33);
    // At 0.55 s the clip would show frame 5 forwards; counted from the end that is 9 - 5 = 4.
    EXPECT_EQ(shown(), 4) << "reversed";

    // A state that is not a loop starts over from its first frame, even one that would start anywhere.
    player.ChangeState(EMeshAnimatorState::Idle);
    // Without a restart the call after these seven would be past 0.1 s and show frame 1 or later.
    // Six rounds are made because a random start could hit frame 0 once by luck.
    for (int time = 0; time < 6; ++time) {
        advance(7);
        player.ChangeState(EMeshAnimatorState::Idle);
        EXPECT_EQ(shown(), 0);
    }
}

TEST_F(EffectTest, AStateMachineGetsTriggersAndItsHooksSetParameters)
{
    Unit& unit = Make<Unit>(R"({"name": "Made", "Unit": {"entityAnimator": "$."},
        "EntityStateAnimator": {"entityAnimator": "$."},
        "Animator": {"machine": {"triggers": ["Attack", "Skill"],
            "parameters": {"AttackDuration": 0.5, "AttackSpeed": 1, "SkillID": 0},
            "states": [{"name": "Rest"}, {"name": "Cast", "group": "Spells"},
                       {"name": "Strike", "hooks": [{"type": "AttackAnim"},
                                                    {"type": "SequenceAnim", "paramName": "Variant", "nbID": 3}]}],
            "groupHooks": {"Spells": [{"type": "SubStateAnim"}]},
            "anyState": [{"to": "Strike", "trigger": "Attack"}, {"to": "Cast", "trigger": "Skill"}]}},
        "children": [{"name": "Arm"}]})");
    const Animator& graph = *unit.GetNode().Get<Animator>();
    EntityAnimator& animator = *unit.entityAnimator;

    animator.TriggerAnimation(Attack);
    // Both triggers are set before any step, so the graph has to deal with two at once and still
    // end in the state of the later one.
    animator.TriggerAnimation(Generic02);
    Step(2);
    EXPECT_EQ(graph.StateName(), "Cast");
    EXPECT_EQ(graph.Parameter("SkillID"), Value(1));
    // Set by the hook of the group "Spells", to which Cast belongs; Strike stands outside the
    // group, so the value must be false again further down.
    EXPECT_EQ(graph.Parameter("SubState"), Value(true));

    animator.SetAttackSpeed(1.5f);
    // The sequence has three values and moves on by one with each entry into Strike, so after 2 it
    // wraps to 0. It also shows that Strike can be entered again from itself.
    for (const int variant : {1, 2, 0}) {
        animator.TriggerAnimation(Attack);
        Step();
        EXPECT_EQ(graph.Parameter("Variant"), Value(variant));
    }
    // The speed 1.5 divided by the AttackDuration of 0.5 gives 3.
    EXPECT_EQ(graph.Parameter("AttackFactor").AsReal(), 3);
    EXPECT_EQ(graph.Parameter("SubState"), Value(false));

    Node& arm = *unit.GetNode().Find("Arm");
    arm.SetRotation(40);
    animator.ResetAnimator();
    // The template gives the arm no rotation, so a reset has to bring 40 back to 0.
    EXPECT_EQ(arm.Rotation(), 0);
}

TEST_F(EffectTest, AnEffectSlidesAlongItsAnchorOverItsLife)
{
    Node& anchor = Stage::Current().Scene().CreateChild("Anchor");
    anchor.SetPosition({1, 1});
    anchor.SetRotation(90);
    // The anchor is turned by 90 degrees, so its own up points to the left in the world. After one
    // second half of the 3 units is covered: x = 1 - 1.5 = -0.5. The effect itself stays upright.
    AnchoredEffect{.entityNames = {"FX_Collapse"}, .moveDist = 3}.PlayAt(anchor);
    Pass(1);
    const Node& effect = InUse("FX_Collapse").at(0)->GetNode();
    EXPECT_THAT(effect.WorldPosition(), IsNear(-0.5, 1));
    EXPECT_EQ(effect.WorldRotation(), 0);

    // Born again from its pool, it has its own size whatever it had before.
    Entity& former = *InUse("FX_Collapse").at(0);
    former.GetNode().SetScale(Vec2(3));
    former.Release();
    AnchoredEffect{.entityNames = {"FX_Collapse"}}.PlayAt(anchor);
    // Must hold for the next check to mean anything: a fresh object would have scale 1 anyway.
    ASSERT_EQ(InUse("FX_Collapse").at(0), &former);
    EXPECT_EQ(former.GetNode().Scale(), Vec2(1));
}

TEST_F(EffectTest, FlightsEndByLeavingTheirFollowUp)
{
    auto& shot = Make<Projectile>(R"({"name": "Made", "Projectile": {"spawnOnRelease": "FX_Blow"}})");
    // A flight time of 0 is over at once, so the follow-up has to appear at the end point and not
    // at the start.
    shot.SetParameters({1, 1}, {4, 5}, nullptr, 0);
    Step();
    shot.Manage();
    EXPECT_FALSE(shot.Used());
    EXPECT_THAT(InUse("FX_Blow").at(0)->WorldPosition(), IsNear(4, 5));

    auto& meteor = Make<RelativeMovingFX>(R"({"name": "Made", "children": [{"name": "Rock"}], "RelativeMovingFX": {
        "objectGo": "$Rock", "relativeStartPos": [0, 8], "posCurve": "Linear", "scaleCurve": "Linear", "maxScale": 3,
        "spawnOnRelease": "FX_Stomp"}})");
    // Thirty calls are half of the life: the rock has come down from 8 to 4, and the scale has
    // grown from 1 to 2 on its way to 3.
    for (int frame = 0; frame < 30; ++frame)
        meteor.Manage();
    EXPECT_THAT(meteor.objectGo->Position(), IsNear(0, 4));
    EXPECT_THAT(meteor.GetNode().Scale(), IsNear(2, 2));
    // Leaves two calls more than the other half needs and stops at the release, after which a
    // single follow-up must be there.
    for (int frame = 0; frame < 32 && meteor.Used(); ++frame)
        meteor.Manage();
    EXPECT_THAT(InUse("FX_Stomp"), SizeIs(1));
}

// It faces along its line of flight, which runs from its start to its end point: so it still does once it has reached
// the point, where no way is left to face.
TEST_F(EffectTest, AShotFacesAlongItsFlightUpToItsEnd)
{
    auto& shot = Make<Projectile>(
        R"({"name": "Made", "Projectile": {"pointToTarget": true, "posCurve": {"0": 0, "0.5 Linear": 1}}})");
    Entity& target = Spawn("Building_Fort", {.id = 1}, {-4, 3});
    // The empty end point gives way to the target's position. The flight lasts 1000 ms, but the
    // curve reaches 1 at half of it, so the shot arrives after 0.5 s and stays in use for the
    // later checks.
    shot.SetParameters({0, 0}, {}, &target, 1000);
    const auto flyTo = [&](double a_seconds, Vec2 a_where, float a_heading) {
        Pass(a_seconds);
        shot.Manage();
        EXPECT_THAT(shot.WorldPosition(), IsNear(a_where.x, a_where.y));
        EXPECT_NEAR(shot.GetNode().Rotation(), a_heading, 0.1) << "at " << a_where.x << ", " << a_where.y;
    };
    // At a quarter of the flight the curve stands at 0.5, halfway to (-4, 3). The line from the
    // origin to that point has a heading of 143.13 degrees.
    flyTo(0.25, {-2, 1.5}, 143.13f);
    flyTo(0.35, {-4, 3}, 143.13f);
    // Moved after the arrival: the shot must go along, and its heading now comes from the line (0,
    // 0) to (0, 6).
    target.InitTransform(Vec2(0, 6));
    flyTo(0.2, {0, 6}, 90);
}

TEST_F(EffectTest, ADissolvingEntityEasesTowardsItsHealth)
{
    auto& wall =
        Make<DisolveEntity>(R"({"name": "Made", "SpriteRenderer": {}, "DisolveEntity": {"mRenderers": ["$."]}})");
    wall.InitHealth(1000, 1000);
    // Due a second ago, so the health is already 500 of 1000 when Manage runs. The colour then
    // goes from 1 to 0.95, a tenth of the way to 0.5.
    wall.DeferredDamage(500, {}, ServerNow() - 1);
    wall.Manage();
    EXPECT_FLOAT_EQ(wall.mRenderers[0]->color.r, 0.95f);
    for (int frame = 0; frame < 60; ++frame)
        wall.Manage();
    // Compared exactly: the easing has to arrive at 0.5 and not just come ever nearer.
    EXPECT_EQ(wall.mRenderers[0]->color.r, 0.5f);
}

TEST_F(EffectTest, OnlyASingleBitNamesAnEffect)
{
    // The names are those of the table the entities use, so a change of its entries has to be
    // followed here.
    const LinkFxData& table = *Entities().linkFxData;
    EXPECT_EQ(table.GetDamageFx(EDamageType::RangeTech), "FX_HitTech");
    EXPECT_EQ(table.GetDamageFx(EDamageType::Heal | EDamageType::Damage), "");
    EXPECT_EQ(table.GetAuraFX(EAuraVisualFlags::ToAttackBoss), "Aura_Boss");
    EXPECT_EQ(table.GetAuraFX(EAuraVisualFlags::Haste | EAuraVisualFlags::Slow), "");
}

} // namespace

} // namespace cb
