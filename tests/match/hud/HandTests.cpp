/*
 * Plays cards and boosters with simulated fingers and checks the requests, the cards' states, the
 * previews and the money. A drop makes a play, which is sent at once, held back for a moment or
 * refused. A sent play waits under its id, counted from 1, until CardSpawned or CardAbord answers
 * it or the time runs out. Many tests give that answer themselves, because a card takes its next
 * play only after the last one is settled.
 */
#include "engine/ui/Text.h"
#include "match/hud/hand/BoosterCard.h"
#include "match/hud/hand/BoosterHUD.h"
#include "match/hud/hand/EmojiCard.h"
#include "match/hud/placement/Ghost.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "tests/match/hud/HudTest.h"

namespace cb {
namespace {

using enum EDraggableCardState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A cell centre inside the player's zone and clear of the rock, so a play there isn't moved.
constexpr Vec2 kFreeCell{-4.5f, 4.5f};

class HandTest : public HudTest {
protected:
    HandTest() { ShowHud(); }

    void Play(ESlot a_slot, Vec2 a_cell = kFreeCell) { Drag(On(a_slot), Over(a_cell)); }
    static const SpawnRequestData* Request(uint8_t a_id) { return player().GetSpawnRequestData(a_id); }
    static EDraggableCardState StateOf(ESlot a_slot) { return card(a_slot).draggableObject->State(); }

    // Joins the messages that are still running, so one that has ended no longer counts. The
    // result is empty when there is none.
    static std::string Warnings()
    {
        std::string all;
        for (const Text* text : NodeAt("MessagePanel").GetAllInChildren<Text>())
            all += text->IsRunning() ? text->GetText() : "";
        return all;
    }
};

TEST_F(HandTest, APlayIsSentAtOnceHeldOrRefusedAtTheExactLimits)
{
    enum EOutcome { Sent, Held, Refused };
    const struct {
        int income;
        float cooldownLeft;
        EOutcome outcome;
        const char* warning;
    } cases[] = {
        {3000, 0, Sent, ""}, {2999, 0, Held, ""},
        {2000, 0, Held, ""}, {1999, 2, Refused, "Not enough income"},
        {5000, 1, Held, ""}, {5000, 1.01f, Refused, "not ready"},
    };
    // Stops the cooldown, so that the time spent on the drag doesn't shift a case across its
    // limit.
    player().cooldownFactor = 0;
    uint8_t lastId = 0;
    for (const auto& [income, cooldownLeft, outcome, warning] : cases) {
        SCOPED_TRACE(testing::Message() << income << " with " << cooldownLeft << " s left");
        player().SetIncome(income, 0);
        card(Deputy).FillCooldown();
        // The call takes the time already served, so 1 second left means 3 of the 4 are over.
        card(Deputy).AdjustCooldownValue(4 - cooldownLeft);
        Play(Deputy);
        // A refused play takes no id.
        lastId += outcome != Refused;

        EXPECT_EQ(Request(lastId) != nullptr, outcome == Sent);
        // A held play sets its cost aside at once, so 2999 goes down to -1. A sent one is charged
        // only when the server confirms it.
        EXPECT_EQ(player().RemainingIncome(), outcome == Held ? income - 3000 : income);
        EXPECT_EQ(StateOf(Deputy), outcome == Refused ? Selected : Placed);
        EXPECT_THAT(Warnings(), HasSubstr(warning));

        // Settles the play, drops a held one and frees the card, as the cases share them.
        player().CardAbord(lastId);
        player().ResetPreSpawn();
        card(Deputy).draggableObject->CancelObject();
    }
}

TEST_F(HandTest, AHeldPlayLeavesWhenItCanAndBlocksASecondOne)
{
    player().SetIncome(5500, 0);
    card(Deputy).FillCooldown();
    // Half a second of cooldown is left, so the play is held. The second card is then refused
    // although its turn would come, since there is room for one held play.
    card(Deputy).AdjustCooldownValue(3.5f);
    Play(Deputy);
    Play(Scarabs);
    EXPECT_EQ(StateOf(Scarabs), Selected);
    EXPECT_FALSE(Request(1));

    Pass(0.5);
    ASSERT_TRUE(Request(1));
    const int64_t sendTime = *Request(1)->sendTime;
    Pass(0.5);
    // The same send time shows that the play went out once and wasn't repeated in the frames
    // after.
    EXPECT_EQ(Request(1)->sendTime, sendTime);

    // The server names entity 7, which doesn't exist here yet. The preview therefore stays until
    // that entity appears.
    player().CardSpawned(1, std::array{7u});
    EXPECT_EQ(player().RemainingIncome(), 2500);
    // More than 3.9 of the 4 seconds are left, so the cooldown starts with the answer and not with
    // the drop.
    EXPECT_TRUE(card(Deputy).IsInCooldownState(3.9f));
    // The preview stands in until the unit is there.
    Pass(1);
    EXPECT_EQ(InUse("Ghost_Deputy").size(), 1u);
    Spawn("Unit_Deputy", {.id = 7});
    Step();
    EXPECT_TRUE(InUse("Ghost_Deputy").empty());
}

TEST_F(HandTest, SilenceGivesTheCardBackAfterThreeSecondsAndALateAnswerIsIgnored)
{
    Play(Deputy);
    // The limit is 3 seconds: at 2.9 the card still waits, and at 3.1 it is back.
    Pass(2.9);
    EXPECT_EQ(StateOf(Deputy), Placed);
    Pass(0.2);
    EXPECT_EQ(StateOf(Deputy), Default);
    EXPECT_TRUE(InUse("Ghost_Deputy").empty());

    // The id is no longer known, so this success charges nothing and starts no cooldown.
    player().CardSpawned(1, {});
    EXPECT_EQ(player().Income(), PlayerManager::kMaxIncome);
    EXPECT_FALSE(card(Deputy).IsInCooldownState());
}

TEST_F(HandTest, ASuccessThatNamesNoEntityStillChargesTheCardAndLetsThePreviewGo)
{
    Play(Deputy);
    // With no entity to wait for, the preview has to go right away, or nothing would ever remove
    // it.
    player().CardSpawned(1, {});
    EXPECT_FALSE(Request(1));
    EXPECT_EQ(player().RemainingIncome(), PlayerManager::kMaxIncome - 3000);
    EXPECT_TRUE(card(Deputy).IsInCooldownState());
    EXPECT_EQ(StateOf(Deputy), Confirmed);
    EXPECT_TRUE(InUse("Ghost_Deputy").empty());
}

TEST_F(HandTest, AConfirmedCardBouncesFromItsOwnSizeAndSettlesBackToIt)
{
    Node& face = card(Deputy).draggableObject->cardRtrsf->GetNode();
    Play(Deputy);
    // The size is disturbed on purpose. The bounce must start from the card's own size of 1 and
    // peak near 2. Measured from 1.3 it would reach about 2.6.
    face.SetUniformScale(1.3f);
    player().CardSpawned(1, {});
    float peak = 0;
    // Half a second is sampled frame by frame, because the peak falls somewhere in between.
    for (int frame = 0; frame < 30; ++frame) {
        Pass(1.0 / 60);
        peak = std::max(peak, face.Scale().x);
    }
    EXPECT_GT(peak, 1.8f);
    EXPECT_LT(peak, 2.2f);
    Pass(0.5);
    EXPECT_EQ(StateOf(Deputy), Default);
    EXPECT_EQ(face.Scale(), Vec2(1));
}

TEST_F(HandTest, AnAnswerLeavesAloneThePreviewThatThePoolHasHandedOutAgain)
{
    Play(Deputy);
    // Returns the first play's preview to the pool, and the tap on the card takes it out again for
    // a new play.
    Request(1)->ghost->Release();
    Tap("Card_0/Socket");
    // The answer to the first play must not release the preview, which now belongs to the second.
    player().CardAbord(1);
    EXPECT_EQ(InUse("Ghost_Deputy").size(), 1u);

    Press(Over(kFreeCell));
    Release(Over(kFreeCell));
    ASSERT_TRUE(Request(2));
    EXPECT_THAT(Request(2)->packet.positions, ElementsAre(IsNear(-4.5, 4.5)));
}

TEST_F(HandTest, TwoCardsTappedOutInQuickSuccessionAreBothPlayed)
{
    // Nothing answers the first play, so the second one goes out while the first is still waiting.
    for (const ESlot slot : {Deputy, PowderKeg}) {
        for (const Vec2 pixel : {On(slot), Over(kFreeCell)}) {
            Press(pixel);
            Release(pixel);
        }
    }
    EXPECT_TRUE(Request(1));
    EXPECT_TRUE(Request(2));
}

TEST_F(HandTest, ACardCancelledInMidDragTakesItsNextDrag)
{
    // A drag can be cut short directly or by hiding the HUD's parts, as a clip does. The parts are
    // shown again so that the card can be dragged afterwards.
    const std::function<void()> cancellations[] = {DraggableObject::CancelSelectedObject, [] {
                                                       hud().DisplayParts(false, false, false);
                                                       hud().DisplayParts(true, true, true);
                                                   }};
    uint8_t nextId = 1;
    for (const auto& cancel : cancellations) {
        Press(On(Deputy), 1);
        Move(Over(kFreeCell), 1);
        cancel();
        // The finger is still down after the cancelling. Its release over a free cell must play
        // nothing and leave no drag mode behind.
        Release(Over(kFreeCell), 1);
        EXPECT_FALSE(Request(nextId));
        EXPECT_FALSE(DraggableObject::AnyCardSelected());
        EXPECT_EQ(camera().GetDragMode(), EDragMode::SimpleDrag);

        Play(Deputy);
        EXPECT_TRUE(Request(nextId));
        player().CardAbord(nextId++);
    }
}

TEST_F(HandTest, NeitherASecondFingerNorADropOnTheColumnNorASpectatorPlays)
{
    Press(On(Deputy));
    Move(Over(kFreeCell));
    // The second finger goes down and up over the map while the first holds the card. It must
    // neither drop the card nor take it over.
    Press(Over({-2, -2}), 1);
    Release(Over({-2, -2}), 1);
    EXPECT_EQ(StateOf(Deputy), Dragged);
    // Dropping a card on the column of the hand is the way to put it back, so no request follows.
    Move(On(Colossus));
    Release(On(Colossus));
    EXPECT_FALSE(DraggableObject::AnyCardSelected());
    EXPECT_TRUE(InUse("Ghost_Deputy").empty());

    player().isSpectator = true;
    Play(Deputy);
    Tap("Card_0/Socket");
    EXPECT_FALSE(DraggableObject::AnyCardSelected());
    EXPECT_FALSE(Request(1));
}

TEST_F(HandTest, TheMapButtonPutsBackAHandCardAndLeavesABoosterChosen)
{
    core().cardManager->SetIngameBoosters(
        {{.name = "Posse", .type = "boosterunit", .ghostVisual = "Ghost_Posse", .visual = "Booster_Posse"}});
    hud().boosterHUD->SetBoosters({"Posse"});
    Pass(1);
    const struct {
        const char* socket;
        bool staysChosen;
    } cases[] = {{"Card_0/Socket", false}, {"Booster_0/Socket", true}};
    for (const auto& [socket, staysChosen] : cases) {
        SCOPED_TRACE(socket);
        Tap(socket);
        ASSERT_TRUE(DraggableObject::AnyCardSelected());
        // The map is open only while the button is held. The press already cancels a hand card,
        // and the release must not choose it again.
        Press(On("MapButton"));
        EXPECT_TRUE(camera().DisplaysStratMap());
        EXPECT_EQ(DraggableObject::AnyCardSelected(), staysChosen);
        Release(On("MapButton"));
        EXPECT_FALSE(camera().DisplaysStratMap());
        EXPECT_EQ(DraggableObject::AnyCardSelected(), staysChosen);
        EXPECT_EQ(StateOf(Deputy), Default);
        DraggableObject::CancelSelectedObject();
    }
}

TEST_F(HandTest, AnOpenPingColumnStaysThroughAClipAndKeepsTheHandAway)
{
    // The steps build on one another, so their order counts. Closing the pings while the parts are
    // hidden shows neither column, and the hand comes back only with the parts.
    const struct {
        std::function<void()> action;
        bool isHandShown;
        bool arePingsShown;
    } steps[] = {
        {[] { hud().SwitchEmojiInterface(); }, false, true},
        {[] { hud().DisplayParts(false, false, false); }, false, true},
        {[] { hud().DisplayParts(true, true, true); }, false, true},
        {[] { hud().DisplayParts(false, false, false); }, false, true},
        {[] { hud().SwitchEmojiInterface(); }, false, false},
        {[] { hud().DisplayParts(true, true, true); }, true, false},
    };
    for (size_t index = 0; index < std::size(steps); ++index) {
        SCOPED_TRACE(index);
        steps[index].action();
        EXPECT_EQ(hud().handHUD->GetNode().IsActive(), steps[index].isHandShown);
        EXPECT_EQ(hud().emojiHUD->GetNode().IsActive(), steps[index].arePingsShown);
    }
}

TEST_F(HandTest, ThePreviewSnapsKeepsToTheZoneAndSlidesOffTheRock)
{
    // A unit snaps to cell centres, so the Deputy goes from -3.2 to -3.5. The larger Colossus
    // snaps to cell corners, from -3.2 to -3. The keg doesn't snap. A point outside the zone is
    // pulled to its edge, as from x = 9 to -0.5. On the rock the destination stays and just the
    // position slides off, from (-8, 0) to (-8, 2).
    const struct {
        ESlot slot;
        Vec2 pointed;
        Vec2 destination;
        Vec2 position;
    } cases[] = {
        {Deputy, {-3.2f, 6.9f}, {-3.5f, 6.5f}, {-3.5f, 6.5f}},    {Colossus, {-3.2f, 6.9f}, {-3, 7}, {-3, 7}},
        {Deputy, {9, -3.2f}, {-0.5f, -3.5f}, {-0.5f, -3.5f}},     {Colossus, {-8, 0}, {-8, 0}, {-8, 2}},
        {Deputy, {-8.5f, -0.5f}, {-8.5f, -0.5f}, {-9.5f, -0.5f}}, {PowderKeg, {8.3f, 0.2f}, {8.3f, 0.2f}, {8.3f, 0.2f}},
    };
    uint8_t id = 0;
    for (const auto& [slot, pointed, destination, position] : cases) {
        // The id is raised inside the trace, so the lines below already use the id of this case's
        // play.
        SCOPED_TRACE(int{++id});
        Play(slot, pointed);
        ASSERT_TRUE(Request(id));
        EXPECT_THAT(Request(id)->packet.spawnDestination, IsNear(destination.x, destination.y));
        EXPECT_THAT(Request(id)->packet.positions, ElementsAre(IsNear(position.x, position.y)));
        // The Deputy and the Colossus appear more than once, so each play is settled before the
        // next.
        player().CardAbord(id);
    }
}

TEST_F(HandTest, ATowerSizedPreviewCanStraddleTwoZonesThatTouch)
{
    // The zones meet at x = 0. With the neighbour open as well, the preview may stand on the
    // border itself, where 0.2 snaps to.
    terrain().SetActionAreaUsability(3, true);
    Play(Colossus, {0.2f, 4});
    ASSERT_TRUE(Request(1));
    EXPECT_THAT(Request(1)->packet.spawnDestination, IsNear(0, 4));
}

TEST_F(HandTest, TheFifthOfAGroupStandsAtItsCentre)
{
    Play(Scarabs);
    ASSERT_TRUE(Request(1));
    // Four stand 1.2 away from the pointed cell, to the right, above, left and below, and the
    // fifth takes the cell itself.
    EXPECT_THAT(Request(1)->packet.positions, ElementsAre(IsNear(-3.3, 4.5), IsNear(-4.5, 5.7), IsNear(-5.7, 4.5),
                                                          IsNear(-4.5, 3.3), IsNear(-4.5, 4.5)));
}

TEST_F(HandTest, IncomeFollowsTheServerClockAndRepaysADebtFirst)
{
    // The amount dates from 3001 ms ago. Without a rate it stays at 4000, and with a rate of 1 it
    // has gained 1500, which is 500 a second.
    player().SetIncome(4000, ServerNow() - 3001);
    EXPECT_EQ(player().Income(), 4000) << "without a rate";
    player().SetIncomeFactor(1, 0);
    EXPECT_EQ(player().Income(), 5500);

    // 5500 less 6500 leaves a debt of 1000. After 1.9 seconds 950 is repaid, so the income still
    // reads 0. After 4.1 seconds 2050 has come in, and the 1050 left over shows as 1.
    player().RemoveIncome(6500, 0);
    Pass(1.9);
    EXPECT_EQ(player().Income(), 0);
    Pass(2.2);
    EXPECT_EQ(TextAt("Income/Amount"), "1");
}

TEST_F(HandTest, ANewCooldownFactorMakesUpForTheTimeSinceItApplied)
{
    card(Deputy).FillCooldown();
    // The factor has applied for half a second already. At three times the speed that is 1 second
    // more than was counted, so 3 of the 4 seconds are left, and they take 1 second to run out.
    player().SetCooldownFactor(3, ServerNow() - 500);
    EXPECT_TRUE(card(Deputy).IsInCooldownState(2.99f));
    EXPECT_FALSE(card(Deputy).IsInCooldownState(3.01f));
    Pass(1.05);
    EXPECT_FALSE(card(Deputy).IsInCooldownState());
}

TEST_F(HandTest, ABoosterUsesItsStockThenTheMoneyThatIsLeft)
{
    core().cardManager->SetIngameBoosters({{.name = "Posse",
                                            .type = "boosterunit",
                                            .ghostVisual = "Ghost_Posse",
                                            .ghostRadius = 0.3f,
                                            .spawnCount = 3,
                                            .cost = {{"booster_Posse", 2}},
                                            .visual = "Booster_Posse"}});
    const auto item = core().inventoryManager->CreateItem("Posse");
    // The same currency may be listed twice and is added up: 30 and 20 make 50.
    item->staticData.cost = {{"thune", 30}, {"mojo", 1}, {"thune", 20}};
    item->quantity = 3;
    Self().UpdatePlayerResources(90, 5);
    hud().boosterHUD->SetBoosters({"Posse", "Unheard"});
    Pass(1);
    EXPECT_FALSE(NodeAt("Booster_1").IsActive());
    // A use takes 2 of the 3 in stock, so the stock is good for one.
    EXPECT_EQ(TextAt("Booster_0/Stock"), "x 1");

    // The first play uses the stock. The second finds too little left and pays 50 of the 90 thune
    // and 1 mojo.
    for (const uint8_t id : {1, 2}) {
        Drag(On("Booster_0/Socket"), Over(kFreeCell));
        ASSERT_TRUE(Request(id));
        EXPECT_EQ(Request(id)->packet.type, 1);
        player().CardSpawned(id, {});
        Pass(1);
    }
    EXPECT_EQ(player().thuneUsedInMatch, 50);
    EXPECT_EQ(player().mojoUsedInMatch, 1);

    // 40 thune remain against a price of 50, so the third play is refused and the price turns red.
    Drag(On("Booster_0/Socket"), Over(kFreeCell));
    EXPECT_FALSE(Request(3));
    EXPECT_THAT(Warnings(), HasSubstr("not have enough"));
    const std::vector<Text*> lines = NodeAt("Boosters/Price").GetAllInChildren<Text>();
    EXPECT_THAT(lines, Contains(testing::Property(&Text::GetText,
                                                  "<color=red>40<sprite name=thune></color>  -50<sprite name=thune>")));
}

TEST_F(HandTest, ABoosterOutOfStockShowsABoxAsTallAsItsCurrencies)
{
    const auto booster = [](std::string a_name, std::vector<TypedAmount> a_cost) {
        return IngameBoosterRecord{.name = std::move(a_name),
                                   .type = "boosterunit",
                                   .ghostVisual = "Ghost_Posse",
                                   .cost = std::move(a_cost),
                                   .visual = "Booster_Posse"};
    };
    // One booster has a price in two currencies and the other has none, which gives the box its
    // tallest and its lowest form here.
    core().cardManager->SetIngameBoosters({booster("Posse", {{"booster_Posse", 1}}), booster("Free", {})});
    core().inventoryManager->CreateItem("Posse")->staticData.cost = {{"thune", 30}, {"mojo", 1}};
    hud().boosterHUD->SetBoosters({"Posse", "Free"});
    Pass(1);

    const struct {
        const char* socket;
        float height;
    } cases[] = {{"Booster_0/Socket", 80}, {"Booster_1/Socket", 10}};
    const AnchoredRect& box = AnchoredRect::Of(NodeAt("Boosters/Price"));
    for (const auto& [socket, height] : cases) {
        SCOPED_TRACE(socket);
        Tap(socket);
        // The box opens with an animation, and the scale of 1 below shows that it has finished.
        // The second tap also has to shrink the box left by the first.
        Pass(0.3);
        EXPECT_EQ(box.Height(), height);
        EXPECT_EQ(box.GetNode().Scale(), Vec2(1));
    }
}

} // namespace

} // namespace cb
