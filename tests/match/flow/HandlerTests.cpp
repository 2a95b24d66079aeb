/*
 * Sends the server's messages into a running match and checks what each test's handlers leave
 * behind in entities, effects, income or interface. Messages carry either a tick index or a server
 * time, so the tests advance the clock by set amounts and look just before and just after
 * something is due. Many messages also name entity 99, which does not exist, to show that a
 * handler skips it and goes on with the rest. A second fixture removes the camera before the match
 * is described.
 */
#include "tests/match/flow/MatchTest.h"

#include "core/startup/LoadingPanel.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Text.h"
#include "match/players/PlayerManager.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/ScoreEntity.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {
namespace {

// Begins the match in the constructor, so these tests start with the map built and the match in
// progress.
class Handlers : public MatchTest {
protected:
    Handlers() { Begin(); }
};

// The base constructor enters the mode with its camera in place, and this one then destroys it.
// Begin is not called, because the test itself sends the description and watches what building the
// match logs.
class HandlersWithoutCamera : public MatchTest {
protected:
    HandlersWithoutCamera()
    {
        CameraManager::Instance()->DestroyComponent();
        Step();
    }
    // The mode leaves through the camera that a match scene always has.
    ~HandlersWithoutCamera() override { mode().terrainManager->cameraMgr = &m_cameraNode->Add<CameraManager>(); }

private:
    // Set before the constructor's body runs, while the camera still exists. The destructor needs
    // this node to put a new camera on it before the base class takes the match down.
    Ref<Node> m_cameraNode = &CameraManager::Instance()->GetNode();
};

// Tries the whole range of one-byte opcodes; Visit calls the lambda with the message type of an
// opcode. An empty message must be accepted, and its handler must cope with default values.
TEST_F(Handlers, EveryMessageOfTheMatchHasOne)
{
    for (int opcode = 0; opcode < 256; ++opcode) {
        // The link answers the first two itself; the third ends the match, and the fourth needs a hand.
        if (opcode == stc_Pong::kOpcode || opcode == stc_TimeSyncResp::kOpcode || opcode == stc_FatalError::kOpcode ||
            opcode == stc_CardSpawn::kOpcode)
            continue;
        ServerMessages::Visit(static_cast<uint8_t>(opcode), [&]<class Message> {
            EXPECT_TRUE(core().packetManager->ReceivePacketData(EncodePacket(Message{}))) << opcode;
        });
        Step();
    }
    // At 50 ms a tick, 128 ticks last 6.4 s, so seven seconds bring the held ones out while the
    // test is still watching.
    Pass(7); // Held messages lie at most 128 ticks ahead.
}

// Three ticks of 50 ms make the unit due after 150 ms: absent at 80 ms, present at 180 ms.
TEST_F(Handlers, AUnitAppearsOnItsTickAndGlidesBetweenItsSamples)
{
    Receive(stc_CreateEntities{.tickIndex = Tick(3), .entities = {{.id = 1, .size = 1, .visualId = Deputy}}});
    Pass(0.08);
    EXPECT_EQ(Entities().GetEntityWithId(1), nullptr);
    Pass(0.1);
    const Entity& unit = Require(Entities().GetEntityWithId(1));

    // Two cells a second, of which each frame must show its share.
    for (int tick = 1; tick <= 12; ++tick)
        Receive(stc_EntitiesMovement{.tickIndex = Tick(tick), .movements = {{1, {tick * 0.1f, 0}}}});
    // The twelve samples span 0.6 s, while this wait and the twenty frames take about 0.48 s, so
    // the measuring ends before the samples do. At 2 cells a second a frame shows about 0.033.
    Pass(0.15);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = unit.WorldPosition().x;
        Step();
        EXPECT_NEAR(unit.WorldPosition().x - before, 2 * kFrameSeconds, 0.004);
    }
    // The unknown entity comes first in the list, so unit 1 reaches its final place only if the
    // handler carries on past it.
    Receive(stc_EntitiesMovementEnd{.tickIndex = Tick(4), .movements = {{99}, {1, {2, 1}}}});
    Pass(0.5);
    EXPECT_EQ(unit.WorldPosition(), Vec2(2, 1));
}

// Applies one change after another to unit 1 and looks it up by id at the end, so the test does
// not depend on the visual swap keeping the same object. The focus moves from 2 to 3 before 2 is
// deleted, and must stay on 3.
TEST_F(Handlers, ChangeAnEntityAndSkipThoseThatAreGone)
{
    Create(1, Deputy, {0, 0});
    Create(2, Deputy, {3, 0});
    Create(3, Deputy, {0, 3});
    Apply(stc_SwapVisual{.entityId = 1, .newVisualId = Bison});
    Apply(stc_EntitiesUpdateOwnership{.entities = {{99, 0}, {1, 1}}});
    Apply(stc_EntityFlagUpdate{.entityId = 1, .flags = EEntityMask::AttackObjective});
    Apply(stc_HealthUpdate{.health = {{99, 1}, {1, 40, EDamageType::Heal | EDamageType::RangePistol}}});
    Apply(stc_EntityFocus{.entityId = 1, .focusId = 2});
    Apply(stc_EntityFocus{.entityId = 1, .focusId = 3});
    Apply(stc_DeleteEntities{.ids = {99, 2}});

    const Entity& unit = Require(Entities().GetEntityWithId(1));
    EXPECT_EQ(unit.HashId(), "Unit_Bison");
    EXPECT_EQ(unit.Owner(), 1);
    EXPECT_EQ(unit.Flags(), EEntityMask::AttackObjective);
    EXPECT_EQ(unit.currentHealth, 40);
    EXPECT_EQ(unit.FocusedTargetId(), 3u);
}

// Damage puts one heavy hit effect a unit above the target's position, at (4, 1). Scores carry
// their sign, zero included, so 0 reads "+0".
TEST_F(Handlers, HitsScoresDamageAndOvertimeLandAsTheServerSays)
{
    Entity& unit = Create(1, Deputy, {4, 0});
    Apply(stc_HealthUpdate{.health = {{1, 60, EDamageType::RangeRifle, 90}}});
    ASSERT_EQ(Shown("FX_HitHeavy").size(), 1u);
    EXPECT_LT(glm::distance(Shown("FX_HitHeavy")[0]->WorldPosition(), Vec2(4, 1)), 0.01f);

    for (const int16_t score : {-3, 0, 12})
        Apply(stc_PlayScoreFX{.score = score});
    std::vector<std::string> scores;
    // A score entity not in use adds an empty text, which matches none of the three expected, so a
    // leftover one would fail the test.
    for (const ScoreEntity* points : Entities().GetNode().GetAllInChildren<ScoreEntity>())
        scores.push_back(points->Used() ? points->scoreText->text : "");
    EXPECT_THAT(scores, testing::UnorderedElementsAre("-3", "+0", "+12"));

    // From an attacker that is gone, nothing is dealt.
    const auto now = static_cast<uint64_t>(ServerNow());
    Receive(stc_DeferredDamageUpdate{.damages = {{.id = 1, .attackerId = 99, .damage = 50}}, .refTime = now});
    Pass(0.2);
    EXPECT_EQ(unit.currentHealth, 60);

    Receive(stc_StartOvertime{.entities = {99, 1}});
    EXPECT_TRUE(IsShown("HUDPanel/Overtime"));
    EXPECT_TRUE(unit.IsOvertime());
}

// Three lifetimes are followed by count: the spell ends at 1 s, the spawn timer at 2 s and the
// emoji between 2.9 and 3.1 s. Of the two spawners only the outpost exists, so one timer appears,
// a unit above it. The ping of type 3 must add no second attack emoji.
TEST_F(Handlers, EffectsLastAsLongAsTheServerSays)
{
    Create(1, Outpost, {5, 0});
    const auto now = static_cast<uint64_t>(ServerNow());
    Receive(stc_PlayFXFor{.id = Quicksand, .endingTime = now + 1000});
    Receive(stc_PingMap{.type = EPingEmojiType::Attack});
    Receive(stc_PingMap{.type = EPingEmojiType{3}});
    Receive(stc_WaveSpawningNotification{.units = {{{0, 1}}}, .spawners = {{99}, {1}}, .spawntime = now + 2000});
    const auto counts = [] {
        return std::tuple(Shown("Spell_Quicksand").size(), Shown("HUD_SpawnTimer_01").size(),
                          Shown("HUD_Emoji_Attack_01").size());
    };

    Pass(0.9);
    ASSERT_EQ(counts(), std::tuple(1u, 1u, 1u));
    EXPECT_EQ(Shown("HUD_SpawnTimer_01")[0]->WorldPosition(), Vec2(5, 1));
    Pass(0.2);
    EXPECT_EQ(counts(), std::tuple(0u, 1u, 1u));
    Pass(1.8);
    EXPECT_EQ(counts(), std::tuple(0u, 0u, 1u));
    Pass(0.2);
    EXPECT_EQ(counts(), std::tuple(0u, 0u, 0u));
}

// Two unit types give two items in the list. An update without units must still be handled in
// full, or the old items would stay beside a stopped countdown.
TEST_F(Handlers, AWaveOfNobodyStillSetsTheCountdownAndEmptiesTheList)
{
    Receive(stc_WaveFollowingUpdate{.unitTypes = {{0, 2}, {1, 3}},
                                    .nextWaveTime = static_cast<uint64_t>(ServerNow()) + 9000});
    Step();
    EXPECT_TRUE(IsShown("NextWave/Countdown"));
    EXPECT_EQ(Shown("WaveItem").size(), 2u);
    // The server's word after its last wave: a time of now, and nobody.
    Receive(stc_WaveFollowingUpdate{.nextWaveTime = static_cast<uint64_t>(ServerNow())});
    Pass(0.1);
    EXPECT_TRUE(IsShown("NextWave/Countdown"));
    EXPECT_EQ(NodeAt("NextWave/Countdown/Time").Get<Text>()->GetText(), "00:00");
    EXPECT_THAT(Shown("WaveItem"), testing::IsEmpty());
}

TEST_F(Handlers, AGameMessageFillsItsPlaceholdersOrIsDropped)
{
    Receive(stc_DisplayGameMessage{.message = "{0} {1} {2} {3} {4} {5}",
                                   .parameters = {{0, 0, "KEY_BATTLE_DRAW"}, {1, 0}, {1, 200}, {2, 3}, {3, 12}, {9}}});
    Receive(stc_DisplayGameMessage{.message = "Short of {0}"});
    Step();
    EXPECT_TRUE(ShowsText("Draw West Side ??? [PLAYER_3] 12 _"));
    EXPECT_FALSE(ShowsText("Short of {0}"));
}

// Income is kept in thousandths and grows from the message's own time. Three units and one second
// at 500 * 2 give 3000 + 1000 = 4000. Setting it to 1 keeps the factor, so half a second adds 500.
TEST_F(Handlers, IncomeComesInWholeUnitsAndGrowsAtTheServersRate)
{
    const auto now = static_cast<uint64_t>(ServerNow());
    Receive(stc_UpdateIncomeRecoveryFactor{.factor = 2, .income = 3, .serverTime = now - 1000});
    EXPECT_EQ(core().playerManager->Income(), 4000);
    Receive(stc_SetIncome{.newValue = 1, .serverTime = now - 500});
    EXPECT_EQ(core().playerManager->Income(), 1500);
}

// With a draw time of 1 s the outlines are there at 0.9 s and gone at 1.1 s. Their numbers run on
// across the kinds of shape, which makes the segment number 1.
TEST_F(Handlers, TheServersCollidersAreDrawnForAWhile)
{
    Receive(stc_DebugDrawCollidersResponse{
        .circles = {{.radius = 1}}, .segments = {{0.2f, {0, 0}, {1, 1}}}, .drawTime = 1});
    Pass(0.9);
    EXPECT_TRUE(IsShown("TempServerColliders/Circle_0") && IsShown("TempServerColliders/Segment_1"));
    Pass(0.2);
    EXPECT_TRUE(Shown("Circle_0").empty());
}

// The match is built all the same, and the camera's own messages wait for a camera.
TEST_F(HandlersWithoutCamera, TheMatchIsBuiltAndTheCamerasMessagesDoNothing)
{
    ASSERT_EQ(CameraManager::Instance(), nullptr);
    std::vector<std::string> errors;
    {
        // The sink lives just for this block, so it gathers the errors logged while the match is
        // built and none from the camera messages below.
        const LogSink sink([&](const LogEntry& a_entry) {
            if (a_entry.tag == "General" && a_entry.level == ELogLevel::Error)
                errors.emplace_back(a_entry.message);
        });
        Receive(Description());
    }
    EXPECT_THAT(errors, testing::ElementsAre("Drag camera component doesn't exist"));
    EXPECT_TRUE(mode().matchDataReceived);

    // Put up by hand, so that a camera message that wrongly took it down would be noticed.
    core().loadingPanel->Display();
    Receive(stc_PlayCameraAnim{});
    Receive(stc_ShakeCamera{.values = {0.5f, 2}});
    Receive(stc_ShakeCamera{.values = {0.5f, 2, 3, 4}});
    Step();
    EXPECT_TRUE(core().loadingPanel->isLoading) << "without a cinematic to show, the loading screen stays";
}

} // namespace
} // namespace cb
