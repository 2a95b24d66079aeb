/*
 * Plays matches from the server's side and checks what the player then sees and hears. Packets go
 * in through Receive, and the results are read from state names, nodes on display, playing sounds
 * and the fields of the managers. The fixture starts in the match mode without a match, so a test
 * sends a description first, by itself or through Begin. Animations and fades need time before
 * they can be measured, hence the Pass and Step calls between an action and its checks. One test
 * puts a real gate in the server's place and breaks the link.
 */
#include "tests/match/flow/MatchTest.h"

#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioObject.h"
#include "core/content/AssetRepository.h"
#include "core/input/InputManager.h"
#include "core/modes/ModeManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/AnchoredRect.h"
#include "gamelink/ServerManager.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/BoosterHUD.h"
#include "match/hud/hand/GameCard.h"
#include "match/hud/hand/HandHUD.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "online/ApiManager.h"
#include "playerdata/cards/CardManager.h"
#include "tools/server/game/Gate.h"

namespace cb {
namespace {

using testing::ElementsAre;

// The helpers enter where the game does: a state arrives as a packet and a tap as a pointer
// release, so the handling in between is tested too.
class Mode : public MatchTest {
protected:
    static CameraManager& camera() { return Require(CameraManager::Instance()); }
    static void SetState(EMatchState a_state) { Receive(stc_MatchStateUpdate{.state = a_state}); }
    static void TapMap(Vec2 a_cell)
    {
        // The pixel is worked out from the main camera as it stands at this moment, so a pixel
        // kept from before a zoom or a move would hit another cell.
        core().inputManager->OnPointerUp({.position = camera().mainCamera->WorldToScreen(a_cell)});
    }
    // What a type of sound plays, or nothing once it has faded away.
    static std::string Playing(EAudioType a_type)
    {
        for (const AudioObject* player : core().audioManager->GetNode().GetAllInChildren<AudioObject>()) {
            const AudioSource& source = *player->audioSrc;
            // The mixer group tells the type of a sound. A source at volume zero counts as silent
            // even while it still runs, so a track that has faded out is not reported.
            if (source.group == AudioManager::GetAudioMixerGroup(a_type) && source.IsPlaying() && source.volume > 0)
                return player->data.name;
        }
        return "";
    }
};

// Keeps each event as "name key=text ...", without the numbers.
struct RecordingAnalytics : Analytics {
    void Report(const std::string& a_event, const Parameters& a_parameters) override
    {
        std::string& line = events.emplace_back(a_event);
        // Parameters are written in the order in which the container yields them, and the expected
        // lines rely on that order.
        for (const auto& [key, value] : a_parameters)
            line += value.IsString() ? " " + key + "=" + value.AsString() : "";
    }
    // A flush goes into the same list as the events, so a test can check that it comes after the
    // event it has to send.
    void Flush() override { events.emplace_back("flush"); }

    // Puts a recorder in the place of a service and returns the recorder's own list. The service
    // pointer owns that list, so the reference holds only until the service is replaced or
    // destroyed.
    static std::vector<std::string>& Replace(std::unique_ptr<Analytics>& a_service)
    {
        a_service = std::make_unique<RecordingAnalytics>();
        return static_cast<RecordingAnalytics&>(*a_service).events;
    }

    std::vector<std::string> events;
};

TEST_F(Mode, BuildsTheMatchOnceEvenAfterADescriptionThatFailed)
{
    stc_MatchData crowd = Description();
    // A team of 255 players makes the whole message fail. The exception is taken out below, and
    // the good description after it must still build the match.
    crowd.teams[0].players.resize(255);
    Receive(crowd);
    EXPECT_EQ(TakeExceptions().size(), 1u);

    Receive(Description());
    stc_MatchData resent = Description();
    // The repeat has no teams, so if it were built a second time the checks on teams and players
    // below would fail.
    resent.teams.clear();
    Receive(resent);

    const TeamManager& teams = *core().teamManager;
    const PlayerManager& player = *core().playerManager;
    EXPECT_EQ(player.matchGuid, "00010203-0405-0607-0809-0a0b0c0d0e0f");
    EXPECT_EQ(std::tuple(player.playerId, player.teamId, player.isSpectator), std::tuple(1, 1, false));
    // The two players have the ids 0 and 1, and the bots of the teams are numbered after them. The
    // first team's bot is 2, and the highest bot id is 3.
    EXPECT_EQ(std::tuple(teams.GetPlayersCount(), teams.maxPlayerId, teams.maxTeamBotId), std::tuple(2, 1, 3));
    EXPECT_EQ(teams.GetTeamInfoById(0)->botId, 2);
    EXPECT_EQ(teams.GetTeamInfoById(1)->score, 7);
    EXPECT_EQ(core().assetRepository->GetVisualIdCollection().size(), Description().visualIds.size());
}

TEST_F(Mode, TheLobbyFollowsThePlayersUntilTheMatchStarts)
{
    const auto heights = [this] {
        // The banners change their height over time, so 0.6 seconds pass before they are measured
        // at rest.
        Pass(0.6);
        std::vector<float> all;
        for (Node* banner : Shown("Banner"))
            all.push_back(AnchoredRect::Of(*banner).Height());
        return all;
    };
    Receive(Description());
    // Before any status arrives, the local player's banner is open at 375 and the other is shut.
    // Status 1 for player 0 and status 2 for player 1 then turn this round.
    EXPECT_THAT(heights(), ElementsAre(0, 375));
    Receive(stc_UpdatePlayerStatus{.playerIndex = 0, .connectionStatus = 1});
    Receive(stc_UpdatePlayerStatus{.playerIndex = 1, .connectionStatus = 2});
    EXPECT_THAT(heights(), ElementsAre(375, 0));

    SetState(EMatchState::Starting);
    EXPECT_EQ(State(), "StartGameState");
    SetState(EMatchState::Finished);
    EXPECT_EQ(State(), "EndGameState");
}

TEST_F(Mode, WithoutALobbyOrAnOpeningTheLoadingScreenStillHides)
{
    core().loadingPanel->Display();
    stc_MatchData match = Description();
    match.hasLobby = false;
    Receive(match);
    EXPECT_EQ(State(), "GameState");
    // Without a lobby the mode is in GameState at once, but the match has not started. The loading
    // screen has to cover that wait and goes with InProgress.
    EXPECT_TRUE(core().loadingPanel->isLoading);
    SetState(EMatchState::InProgress);
    EXPECT_FALSE(core().loadingPanel->isLoading);
}

TEST_F(Mode, OnlyTheStartBringsTheBattleMusicWhichOutlastsTheLobby)
{
    using enum EMatchState;
    // Each case lists the states that follow the lobby and the music that should be left at the
    // end. Without Starting the lobby's track still ends, but nothing takes its place.
    const struct {
        std::vector<EMatchState> states;
        std::string music;
    } cases[] = {
        {{Starting}, "InGame"},
        {{Cinematic}, ""},
        {{InProgress}, ""},
        {{Starting, Cinematic, InProgress}, "InGame"},
        {{Starting, InProgress, Starting}, "InGame"},
    };
    for (const auto& [states, music] : cases) {
        Receive(Description());
        Pass(1);
        // Each round begins from the lobby's track, so a result of "InGame" can't be left over
        // from the case before.
        EXPECT_EQ(Playing(EAudioType::music), "Lobby");
        for (const EMatchState state : states) {
            SetState(state);
            EXPECT_NE(Playing(EAudioType::ui), "MatchStart");
        }
        // The old track needs this second to fade out, since Playing reports a source as long as
        // its volume is above zero.
        Pass(1);
        EXPECT_EQ(Playing(EAudioType::music), music) << testing::PrintToString(states);
        // A second description in the same match is ignored, so each case needs a mode of its own.
        GameMode::Leave(GameMode::EExitReason::Quit);
        EnterMatch();
    }
}

// A track that starts over fades in again from silence.
TEST_F(Mode, EveryStartBeginsTheBattleMusicAgain)
{
    using enum EMatchState;
    // Looks the track up by its name and not by its type, because during a change two tracks of
    // the same type may sound. The result is -1 if the track isn't there.
    const auto volume = [] {
        for (const AudioObject* player : core().audioManager->GetNode().GetAllInChildren<AudioObject>()) {
            if (player->data.name == "InGame")
                return player->audioSrc->volume;
        }
        return -1.0f;
    };
    Receive(Description());
    SetState(Starting);
    SetState(InProgress);
    Pass(2);
    ASSERT_EQ(Playing(EAudioType::music), "InGame");
    // After two seconds the fade is over, so this is the settled volume against which the restart
    // is measured.
    const float full = volume();
    EXPECT_GT(full, 0);

    // The link was lost and has come back.
    SetState(Starting);
    Step();
    // One frame after the restart the track must be at less than half its volume. A track that had
    // just played on would still be at full.
    EXPECT_LT(volume(), full / 2);
    Pass(2);
    EXPECT_EQ(Playing(EAudioType::music), "InGame");
    EXPECT_EQ(volume(), full);
}

// Against a gate of the real server, which answers the clock's requests itself and reports every other packet.
TEST_F(Mode, EachAuthenticationEmptiesTheWorldAndOnlyTheFirstWaitsForTheClock)
{
    constexpr int64_t kServerTime = 1'800'000'000'000;
    server::Gate gate(server::ETokenKind::Player);
    // The fixture has already entered a match mode. It is left so that the next entry uses the
    // token of the gate.
    GameMode::Leave(GameMode::EExitReason::Quit);
    Api().gameToken = gate.Token();
    EnterMatch();
    // With the clock unset, the first authentication has to wait for it. A clock kept from earlier
    // would hide that step.
    core().serverManager->ResetServerTime();
    int clockSettings = 0;
    core().serverManager->OnFinishSyncAction.Connect(*this, [&] { ++clockSettings; });
    int joins = 0;
    int timeSyncsFinished = 0;
    // One round of the server's work: reads what has come in, counts the joins and the finished
    // time syncs, and sends the answers off. The gate does nothing between rounds, so this has to
    // run in each step of a wait.
    const auto serve = [&] {
        for (const server::Gate::Event& event : gate.Poll(kServerTime)) {
            joins += event.type == server::Gate::Event::EType::Joined;
            // A packet begins with its opcode, so its first byte is enough to recognize the
            // message.
            if (event.type == server::Gate::Event::EType::Packet)
                timeSyncsFinished += event.packet.front() == cts_TimeSyncFinished::kOpcode;
        }
        gate.Flush();
    };

    ASSERT_TRUE(StepUntil([&] {
        serve();
        return timeSyncsFinished == 1;
    }));
    // One join and one setting of the clock. After the link is back there are two joins but still
    // one setting, since the clock that is already set is kept.
    EXPECT_EQ(std::tuple(joins, clockSettings), std::tuple(1, 1));
    Receive(Description());
    // This entity stands for the old world. It must be gone after the second authentication, or
    // the world that the server sends again would meet its remains.
    Create(1, Outpost, {-6, 0});

    // The link is lost and comes back; the server will send the world again.
    gate.Cut();
    ASSERT_TRUE(StepUntil([&] {
        serve();
        return timeSyncsFinished == 2;
    }));
    EXPECT_EQ(std::tuple(joins, clockSettings), std::tuple(2, 1));
    EXPECT_TRUE(core().serverManager->ServerTimeInitialized());
    EXPECT_EQ(Entities().GetEntityWithId(1), nullptr);
}

TEST_F(Mode, TheResultsWaitForTheClosingCinematic)
{
    Begin();
    // The cinematic is running when the loss is reported. After one second the state must still be
    // GameState, and after two the clip is over and the results may come.
    Receive(stc_UpdateCinematic{.cinematicId = 3});
    Receive(stc_PlayerSummary{});
    Receive(stc_OptionUpdate{.options = EPlayerOption::Lost});
    Pass(1);
    EXPECT_EQ(State(), "GameState");
    EXPECT_FALSE(IsShown("HUDPanel/Hand") || IsShown("Skip"));
    Pass(1);
    EXPECT_EQ(State(), "EndGameState");
}

TEST_F(Mode, APlayerWhoIsOutCanWatchTheRestWithoutCards)
{
    Begin();
    Receive(stc_OptionUpdate{.options = EPlayerOption::Lost});
    // The Watch button can be tapped only once the banner before the results is over, which these
    // three seconds cover.
    Pass(3);
    Tap("EndGamePanel/Watch");
    EXPECT_EQ(State(), "GameState");

    Receive(stc_OptionUpdate{.options = EPlayerOption::Spectator});
    // A camera animation hides and restores parts of the HUD. Its end must not bring the hand back
    // to a player who only watches.
    Receive(stc_PlayCameraAnim{.cameraAnimIndex = 3});
    Pass(2);
    EXPECT_FALSE(IsShown("HUDPanel/Hand"));
}

TEST_F(Mode, LeavingReportsTheMatchAndLeavesNothingForTheNext)
{
    // Both recorders have to be in place before Begin, because the start of the match is already
    // reported.
    auto& first = RecordingAnalytics::Replace(core().deviceServices->analytics);
    auto& second = RecordingAnalytics::Replace(core().deviceServices->secondAnalytics);
    Begin();
    Receive(stc_PlayCameraAnim{.cameraAnimIndex = 0});
    // This entity is due 20 ticks ahead, so it is still waiting when the match is left. The check
    // at the end makes sure that the next match doesn't create it.
    Receive(stc_CreateEntities{.tickIndex = Tick(20), .entities = {{.id = 1}}});
    Receive(stc_PlayerSummary{.endAnimValue = 2});
    GameMode::Leave(GameMode::EExitReason::Quit);
    // Arrives after the match has been left, as a packet that was still on its way would.
    Receive(stc_PingMap{});

    EXPECT_THAT(first, ElementsAre("FirstGameSinceStartup", "LevelStart level=Showdown",
                                   "LevelComplete ExitReason=Quit level=Showdown"));
    // The second service is flushed after each of its two events, while the first one records no
    // flush.
    EXPECT_THAT(second, ElementsAre("level_start", "flush", "level_finish result=Defeat", "flush"));
    EXPECT_FALSE(core().tempStorage->isInCinematic);
    EXPECT_EQ(core().teamManager->GetPlayersCount(), 0);
    EXPECT_TRUE(core().assetRepository->GetVisualIdCollection().empty());
    // A bug report sent from the menus still names the match that was played.
    EXPECT_EQ(core().playerManager->matchGuid, "");
    EXPECT_EQ(core().playerManager->lastMatchGuid, "00010203-0405-0607-0809-0a0b0c0d0e0f");

    EnterMatch();
    Begin();
    Pass(2);
    EXPECT_EQ(Entities().GetEntityWithId(1), nullptr);
}

TEST_F(Mode, TheAttackBubbleBelongsToTheLastEntityTapped)
{
    Begin();
    Create(1, Outpost, {-6, 0}, EEntityMask::Interactive);
    Create(2, Outpost, {6, 0}, EEntityMask::Interactive);
    Create(3, Outpost, {0, 0});

    // The third entity lacks the Interactive flag, so a tap on it opens nothing.
    TapMap({0, 0});
    EXPECT_FALSE(IsShown("AttackPopup"));
    TapMap({-6, 0});
    TapMap({6, 0});
    // The bubble has moved on from entity 1 to entity 2, so the end of the first must not close
    // it. The end of the second does.
    Apply(stc_DeleteEntities{.ids = {1}});
    EXPECT_TRUE(IsShown("AttackPopup"));
    Apply(stc_DeleteEntities{.ids = {2}});
    EXPECT_FALSE(IsShown("AttackPopup"));
}

// The bubble opens on a tap that lands on the entity's collider, and closes only as the entity is let go of.
TEST_F(Mode, TheAttackBubbleStaysUntilAnAnswerADragOrTheEntityGoes)
{
    Begin();
    const Entity& outpost = Create(1, Outpost, {-6, 0}, EEntityMask::Interactive);
    const InputManager& input = *core().inputManager;
    // The entity stands at x = -6. A tap 0.9 beside its centre still hits the collider and one at
    // 1.3 misses it.
    const struct {
        std::string_view name;
        std::function<void()> act;
        bool isShown;
    } cases[] = {
        {"a tap beside it",
         [] {
             TapMap({-6 + 1.3f, 0});
         },
         false},
        {"a tap on its edge",
         [] {
             TapMap({-6 + 0.9f, 0});
         },
         true},
        {"a tap on the ground",
         [] {
             TapMap({4, 4});
         },
         true},
        {"a pinch", [&] { input.OnBeginPinchAction.Emit(1); }, true},
        {"the strategic map", [] { core().eventManager->FireEvent("OnMapStratButton"); }, true},
        {"a spectator's option", [] { Receive(stc_OptionUpdate{.options = EPlayerOption::Spectator}); }, true},
        {"a drag", [&] { input.OnDragAction.Emit({}); }, false},
        {"an answer", [] { core().eventManager->FireEvent("OnEntityClickedValidate"); }, false},
    };
    for (const auto& [name, act, isShown] : cases) {
        // The first case needs a map without a bubble, as it checks that none opens. The later
        // ones tap the entity first, so that there is a bubble to keep or to close.
        if (name != cases[0].name)
            TapMap(outpost.WorldPosition());
        act();
        Step();
        EXPECT_EQ(IsShown("AttackPopup"), isShown) << name;
        // The strategic map is closed again, since the next round taps through the main camera.
        if (camera().DisplaysStratMap())
            core().eventManager->FireEvent("OnMapStratButton");
        // Empty options take back the spectator's option before the next case.
        Receive(stc_OptionUpdate{});
        Step();
    }
}

// The camera and the playing state hear a card's drag from the hub, once each time the finger moves.
TEST_F(Mode, ACardDragReachesTheHubOnceAndClosesTheAttackBubble)
{
    Begin();
    // The card has to be known by its name before the hand refers to it, because the packet below
    // carries nothing but that name.
    core().cardManager->SetCards({{.name = "Deputy",
                                   .label = "Deputy",
                                   .incomeCost = 3,
                                   .cooldown = 4000,
                                   .ghostVisual = "Ghost_Deputy",
                                   .ghostRadius = 0.5f,
                                   .spawnCount = 1,
                                   .cardVisual = "Art_Deputy"}});
    // Index 1 is the local player, so this hand is the one on display.
    Receive(stc_UpdatePlayerHand{.cards = {{"Deputy"}}, .playerIndex = 1});
    Pass(1);
    TapMap(Create(1, Outpost, {-6, 0}, EEntityMask::Interactive).WorldPosition());
    ASSERT_TRUE(IsShown("AttackPopup"));

    std::vector<std::string> heard;
    InputManager& input = *core().inputManager;
    input.OnBeginDragAction.Connect(*this, [&](const PointerEvent&) { heard.emplace_back("begin"); });
    input.OnDragAction.Connect(*this, [&](const PointerEvent&) { heard.emplace_back("drag"); });
    input.OnEndDragAction.Connect(*this, [&](const PointerEvent&) { heard.emplace_back("end"); });
    DraggableObject& draggable = *core().playerManager->hudPanelRef->handHUD->GetCard<GameCard>(0)->draggableObject;
    draggable.OnCardDrag.Connect(*this, [&](bool, Vec2) { heard.emplace_back("card"); });
    const Vec2 card = AnchoredRect::Of(NodeAt("Card_0/Socket")).ScreenRect().Center();
    Input::PostTouchDown(0, card);
    Step();
    // Each position gets a frame of its own, so that the three moves are reported one by one and
    // not merged.
    for (const Vec2 pixel : {card - Vec2(100, 0), card - Vec2(300, 0), card - Vec2(500, 0)}) {
        Input::PostTouchMove(0, pixel);
        Step();
        EXPECT_FALSE(IsShown("AttackPopup"));
    }
    EXPECT_EQ(camera().GetDragMode(), EDragMode::BorderDrag);
    Input::PostTouchUp(0, card - Vec2(500, 0));
    Step();
    // Three moves give three pairs of "card" and "drag", with the card heard first. The first move
    // also begins the drag and the release ends it. If the card's drag reached the hub by two
    // ways, "drag" would appear twice in a row.
    EXPECT_THAT(heard, ElementsAre("begin", "card", "drag", "card", "drag", "card", "drag", "end"));
    EXPECT_FALSE(input.IsDragging());
}

// With as many boosters as there are, and the parts that only some moments show.
TEST_F(Mode, ThePauseButtonKeepsToTheBottomCornerAcrossFromTheHandWithNothingOverIt)
{
    Begin();
    std::vector<IngameBoosterRecord> boosters;
    for (const char* name : {"Posse", "Barrage", "Tonic"})
        boosters.push_back({.name = name, .type = "boosterunit", .visual = "Booster_Posse"});
    core().cardManager->SetIngameBoosters(boosters);
    HUDPanel& hud = *core().playerManager->hudPanelRef;
    hud.boosterHUD->SetBoosters({"Posse", "Barrage", "Tonic"});
    core().hudWidgetManager->DisplayWidget(EHudWidgetType::Skip, true);

    // A wide and a narrower screen, 16:9 and 4:3, since parts tied to different edges come closest
    // to each other on the narrow one.
    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(1024, 768)}) {
        for (const int side : {HUDPanel::kHandOnRight, HUDPanel::kHandOnLeft}) {
            hud.ChangeCardSide(side);
            Application::Current().Resize(size);
            Pass(1);
            const std::string place = std::to_string(size.x) + (side == HUDPanel::kHandOnLeft ? " left" : " right");
            const Rect button = AnchoredRect::Of(NodeAt("GameMenuPanel/MenuButton")).ScreenRect();
            // With the hand on the left the button belongs at the right edge, x = 1280 on the wide
            // screen. With the hand on the right it belongs at x = 0.
            const float corner = side == HUDPanel::kHandOnLeft ? static_cast<float>(size.x) : 0;
            // The button's centre may be 5 percent of the width away from the edge, which is 64
            // pixels of 1280.
            EXPECT_LT(std::abs(button.Center().x - corner), 0.05f * static_cast<float>(size.x)) << place;
            EXPECT_LT(button.min.y, 0.05f * static_cast<float>(size.y)) << place;
            for (const char* part : {"Booster_0", "MapButton", "PingButton", "AttackViewButton", "DefenseViewButton",
                                     "SkipVote", "SpectatorBar", "Hand"}) {
                const Rect other = AnchoredRect::Of(NodeAt(part)).ScreenRect();
                EXPECT_FALSE(button.Overlaps(other)) << part << " " << place;
            }
        }
    }
}

TEST_F(Mode, TheStrategicMapLiesBeyondTheWidestZoomAndATapDivesIntoIt)
{
    Begin();
    const auto& pinch = core().inputManager->OnBeginPinchAction;
    // A pinch this large goes past the widest zoom in one event, and that opens the strategic map.
    pinch.Emit(-10);
    EXPECT_TRUE(camera().DisplaysStratMap());
    EXPECT_FALSE(IsShown("HUDPanel/Hand"));
    pinch.Emit(10);
    EXPECT_FALSE(camera().DisplaysStratMap());
    // Coming back from the map ends at level 1, the widest zoom, even though the pinch was as
    // large as the one that led there. The tap further down ends at 0, the closest.
    EXPECT_EQ(camera().ZoomLevel(), 1);

    pinch.Emit(-10);
    Step();
    // The strategic map has its own camera, so the cell must be turned into a pixel with that one.
    core().inputManager->OnPointerUp({.position = camera().stratMapCamera->WorldToScreen({4, 2})});
    EXPECT_FALSE(camera().DisplaysStratMap());
    // The position is right at once, while the zoom is still under way. It is checked again after
    // two seconds, because the dive must not drift off its target.
    EXPECT_LT(glm::distance(camera().PrecisePosition(), Vec2(4, 2)), 0.2f);
    Pass(2);
    EXPECT_TRUE(IsShown("HUDPanel/Hand"));
    EXPECT_EQ(camera().ZoomLevel(), 0);
    EXPECT_LT(glm::distance(camera().PrecisePosition(), Vec2(4, 2)), 0.2f);
}

} // namespace
} // namespace cb
