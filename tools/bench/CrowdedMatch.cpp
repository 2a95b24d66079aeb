/*
 * Stands in for a server: the constructor steps the game until its own start is over, then fills
 * in by hand the players, the map, the HUD and the units that a match would bring. These steps
 * build on one another, since the HUD deals cards to a seated player and the walkers need the
 * entity manager of the world. Some warm-up frames follow, so that first-time work is done before
 * anyone measures. From then on PlayFrame moves a manual clock, feeds the walkers, steps the
 * application and builds the draw list, with no wait for real time.
 */
#include "tools/bench/CrowdedMatch.h"

#include "core/panels/UIManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/base/Random.h"
#include "gamelink/ServerManager.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/BoosterHUD.h"
#include "match/hud/hand/HandHUD.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/hud/widgets/TimerHudWidget.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/animation/EntityAnimator.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/TerrainManager.h"
#include "playerdata/cards/CardManager.h"
#include "tools/harness/OfflineStart.h"

namespace cb::bench {
namespace {

// Three frames make one tick of 50 ms at 60 frames a second (3 / 60 s). Change one of the two and
// the samples no longer arrive at the pace of their time stamps.
constexpr int kFramesPerTick = 3;
constexpr int64_t kTickMilliseconds = 50;
// A full circle takes 360 / 3 = 120 samples, which is 6 s at 50 ms each.
constexpr float kDegreesPerTick = 3;
constexpr std::array kFigures{"Deputy",  "Ironback", "Jackals", "Blaster", "Wrangler", "Apothecary", "Longshot",
                              "Scarabs", "Tinker",   "Cogling", "Bison",   "Colossus", "Vulture",    "Airship"};

Config OfflineConfig()
{
    Config config;
    config.startMode.clear();
    config.prod = config.preprod = {"http://127.0.0.1:1", "http://127.0.0.1:1"};
    return config;
}

} // namespace

// The clock and the data folder are declared before m_game in the class, so they exist when its
// constructor takes them and outlive it.
CrowdedMatch::CrowdedMatch(int a_unitCount)
    : m_game(m_clock, OfflineConfig(), StorageFolders::Under(m_dataFolder.Path()), {}, EDisplay::Headless)
{
    Core& core = Core::Instance();
    harness::BeginOfflineStart();
    // Both conditions have to hold before the match is built. The bound turns a start that hangs
    // into an exception after some 10,000 frames.
    for (int frame = 0; !harness::HasStarted() || !core.assetRepository->entitiesLoaded; ++frame) {
        if (frame > 10'000)
            throw std::runtime_error("The game did not start");
        PlayFrame();
    }
    core.loadingPanel->Hide();
    core.serverManager->TickClock().RunLocally(1'000'000);

    // Seeded after the start-up, so that whatever the start drew cannot shift the sequence: the
    // sides, places and health of the units repeat from run to run.
    Random::Seed(1);
    SeatPlayers();
    BuildWorld();
    ShowHud();

    // A digit is rasterised the first time that the clock or the income shows it.
    for (int second = 0; second < 25; ++second) {
        // Each turn adds a whole second to the frame's own step, so 25 frames run through 25
        // values of the countdown. There are no walkers yet that such jumps could disturb.
        m_clock.Advance(1);
        PlayFrame();
    }

    // The arrivals' dust settles, and the buffers grow to their size.
    for (int count = 0; count < a_unitCount; ++count)
        AddWalker();
    for (int frame = 0; frame < 2 * Application::kFramesPerSecond; ++frame)
        PlayFrame();
    // Back to the income that ShowHud set, whatever the warm-up has made of it.
    core.playerManager->SetIncome(0, 0);
}

void CrowdedMatch::SeatPlayers()
{
    TeamManager& teams = *Core::Instance().teamManager;
    for (const uint8_t id : {0, 1}) {
        // Team 0 gets bot 2 and team 1 gets bot 3, so the bots' ids follow on from the players'.
        // The two maxima below have to agree with these ids.
        teams.SetTeam(id, "KEY_TEAM_WEST").botId = id + 2;
        teams.AddPlayer(std::make_unique<PlayerInfo>(id, std::to_string(id), "", id, 0));
    }
    teams.maxPlayerId = 1;
    teams.maxTeamBotId = 3;
    Core::Instance().playerManager->SetSelfPlayer(0);
}

void CrowdedMatch::BuildWorld()
{
    Node& world = Assets().Load<NodeTemplate>("MatchWorld")->Instantiate();
    Require(world.GetInChildren<EntityManager>()).Init();
    // Hooks the entity manager to the stage's update phase, so PlayFrame need not call it itself.
    Stage::Current().On(EPhase::Update).Connect(*this, [] { Entities().Manage(); });

    auto& terrain = Require(world.GetInChildren<TerrainManager>());
    terrain.Enter();
    terrain.LoadMap("Map_Springs");
    terrain.cameraMgr->SetCameraAreas(
        {{.width = 30, .height = 20, .zoomLevels = {1}, .cameraMode = ECameraMode::EnvelopeArea}});
}

void CrowdedMatch::ShowHud()
{
    Core& core = Core::Instance();
    for (const char* name : {"HUDWidgetPanel", "HUDPanel"}) {
        core.uiManager->LoadPanel(name);
        core.uiManager->DisplayPanel(name);
    }

    std::vector<CardData> cards;
    for (const std::string name : std::span(kFigures).first(6))
        cards.push_back({.name = name, .incomeCost = 3, .cardVisual = "Art_" + name, .upgradeData = {{}, {}}});
    core.cardManager->SetCards(cards);
    core.cardManager->SetIngameBoosters({{.name = "Posse"}, {.name = "Barrage"}, {.name = "Tonic"}});
    Hand& hand = core.teamManager->GetPlayerById(0)->hand;
    // The loop below takes cards[slot] for each slot of the hand, so the hand must not have more
    // slots than the six cards.
    hand.SetHandSize(cards.size());
    for (int slot = 0; slot < hand.CardCount(); ++slot)
        hand.SetCardInSlot(slot, cards[slot].name);

    PlayerManager& player = *core.playerManager;
    // Works because the loop at the top has loaded the panel. The hand is filled by now, so
    // UpdateCards finds its cards.
    player.hudPanelRef = core.uiManager->GetPanel<HUDPanel>("HUDPanel");
    player.hudPanelRef->handHUD->UpdateCards();
    player.hudPanelRef->boosterHUD->SetBoosters({"Posse", "Barrage", "Tonic"});
    player.SetIncomeFactor(1, 0);
    player.SetIncome(0, 0);

    using enum EHudWidgetType;
    for (const EHudWidgetType widget : {Timer, Tier, Score, QuickAttackView, QuickDefenseView})
        core.hudWidgetManager->DisplayWidget(widget, true);
    auto& timer = Require(core.hudWidgetManager->GetWidget<TimerHudWidget>(Timer));
    timer.Init(false, 0);
    timer.StartTimer(ServerNow() + 180'000);
}

void CrowdedMatch::AddWalker()
{
    const auto number = static_cast<uint32_t>(m_walkers.size());
    const auto side = static_cast<uint8_t>(Random::Integer(0, 2));
    // The names repeat after 14 units, while the ids go on from 1: the fifteenth unit is a Deputy
    // again, with id 15.
    Entity& unit = Require(Entities().SpawnEntity(std::string("Unit_") + kFigures[number % kFigures.size()],
                                                  {.id = number + 1, .teamId = side, .owner = side, .level = 2}));
    // A home at most 13 by 7 from the origin and a circle of radius 1.5 keep a unit within 14.5 by
    // 8.5, which is less than half of the 30 by 20 camera area from BuildWorld.
    const Walker& walker = m_walkers.emplace_back(&unit, Vec2(Random::Range(-13, 13), Random::Range(-7, 7)),
                                                  Direction(Random::Range(0, 360)) * 1.5f);
    unit.InitHealth(Random::Integer(10, 90), 100);
    unit.InitTransform(walker.home + walker.way);
    unit.entityAnimator->TriggerAnimation(EEntityAnimationId::Walk);
}

void CrowdedMatch::SendSamples()
{
    // Dated kDelayedTickCount ticks ahead of the present, and the same for all walkers of this
    // round.
    const int64_t time = ServerNow() + ServerClock::kDelayedTickCount * kTickMilliseconds;
    // A pure rotation, without shift or scaling, so the circles keep their radius however often it
    // is applied.
    const Affine turn = Affine::From(Vec2(0), kDegreesPerTick, Vec2(1));
    for (Walker& walker : m_walkers) {
        walker.way = turn.Vector(walker.way);
        // A unit faces along its circle, at a right angle to the line from its home: with way at 0
        // degrees it looks towards 90.
        walker.unit->AddMovementData(time, walker.home + walker.way, AngleOf(walker.way) + 90);
    }
}

void CrowdedMatch::PlayFrame()
{
    // The clock moves first and the samples go in before Step, so the frame that is about to run
    // already sees both.
    m_clock.Advance(1.0 / Application::kFramesPerSecond);
    if (!m_walkers.empty() && Time::Frame() % kFramesPerTick == 0)
        SendSamples();
    m_game.App().Step();
    m_renderer.Build(m_drawList);
}

} // namespace cb::bench
