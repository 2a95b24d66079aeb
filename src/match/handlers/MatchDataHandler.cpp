// The match's description, from which the client builds the whole match once.
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/content/AssetRepository.h"
#include "core/startup/LoadingPanel.h"
#include "engine/base/Format.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/MatchDataMessage.h"
#include "match/MatchAnalytics.h"
#include "match/handlers/HandlerTable.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/BoosterHUD.h"
#include "match/hud/tier/TierWidget.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/SpawnOptions.h"
#include "match/world/terrain/EntityColliderStore.h"
#include "match/world/terrain/TerrainManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

namespace {

// "00010203-0405-0607-0809-0a0b0c0d0e0f"
std::string GuidText(const std::array<uint8_t, 16>& a_bytes)
{
    std::string text;
    for (size_t index = 0; index < a_bytes.size(); ++index) {
        // Hyphens go in before bytes 4, 6, 8 and 10, which gives groups of 4, 2, 2, 2 and 6 bytes.
        // Each byte becomes two digits with its leading zero, so the text is always 32 digits and
        // 4 hyphens long. The bytes are taken in the order in which they arrive.
        if (index == 4 || index == 6 || index == 8 || index == 10)
            text += '-';
        text += ToLower(FormatValue(a_bytes[index], "X2"));
    }
    return text;
}

void FillTables(const stc_MatchData& a_match)
{
    const Core& core = Core::Instance();
    // Cleared first, or a second attempt would add the names behind those of the first.
    // AddVisualID gets a name and no number, so the order of the message has to be kept.
    core.assetRepository->ClearVisualIDs();
    for (const stc_MatchData::NameData& visual : a_match.visualIds)
        core.assetRepository->AddVisualID(visual.name);
    core.entityColliderStore->ClearColliderData();
    for (const stc_MatchData::ColliderData& collider : a_match.colliderDataList)
        core.entityColliderStore->AddColliderData(collider);
}

// The players are numbered across all teams, and then the teams' bots.
void CreateTeams(const stc_MatchData& a_match)
{
    TeamManager& teams = *Core::Instance().teamManager;
    teams.ClearAll();
    uint8_t nextId = 0;
    // Hands out the ids 0, 1, 2 and so on. kUnset is never given to anyone, and running into it
    // throws. That leaves the match data handler before it marks the data as received.
    const auto takeId = [&nextId] {
        if (nextId == kUnset)
            throw std::length_error("the match has more players than there are ids");
        return nextId++;
    };

    // A team's id is its place in the message's list, and each of its players is given that id.
    for (uint8_t teamId = 0; const stc_MatchData::TeamData& team : a_match.teams) {
        teams.SetTeam(teamId, team.name);
        for (const stc_MatchData::PlayerData& player : team.players)
            teams.AddPlayer(std::make_unique<PlayerInfo>(takeId(), player.guid, player.nickname, teamId, player.xp));
        ++teamId;
    }
    // Must follow the last player and precede the first bot, since the limit is read off the
    // counter. Two teams with 2 and 3 players take the ids 0 to 4, so maxPlayerId is 4; the bots
    // get 5 and 6, and maxTeamBotId is 6.
    teams.maxPlayerId = static_cast<uint8_t>(nextId - 1);
    for (TeamInfo* team : teams.GetAllTeams())
        team->botId = takeId();
    teams.maxTeamBotId = static_cast<uint8_t>(nextId - 1);
}

// A spectator is not among the players, and is told later whom to follow.
void SeatLocalPlayer(const stc_MatchData& a_match)
{
    const Core& core = Core::Instance();
    PlayerInfo* self = core.teamManager->GetPlayerByGuid(Self().Guid());
    if (!self)
        return;
    // The initial score is given only to the local player's team. It is set before the event, so
    // that listeners read the new value.
    core.playerManager->SetSelfPlayer(self->id);
    core.teamManager->SetTeamScore(self->teamId, a_match.initialScore);
    core.eventManager->FireEvent("RefreshScores");
    self->SetPlayerStatus(PlayerInfo::EStatus::Connected);
}

void SetUpHud(const stc_MatchData& a_match)
{
    const Core& core = Core::Instance();
    core.hudWidgetManager->DisplayWidget(EHudWidgetType::NextWave, a_match.widgetsInitOptions.waves);
    // The gauge is shown for score type 0 and hidden for every other type.
    Require(core.hudWidgetManager->GetWidget<TierWidget>(EHudWidgetType::Tier))
        .DisplayGauge(a_match.widgetsInitOptions.scoreType == 0);

    std::vector<std::string> boosters;
    for (const stc_MatchData::BoosterData& entry : a_match.enabledBoosters)
        boosters.push_back(entry.booster);
    core.playerManager->hudPanelRef->boosterHUD->SetBoosters(boosters);
}

// Each step replaces what an earlier attempt built, since a description that fails is applied again when it is resent.
void stc_MatchData_Action(const stc_MatchData& a_match)
{
    const Core& core = Core::Instance();
    GameMode& mode = *GameMode::Current();
    // The flag is set at the very end, so a further copy is ignored only after a complete run. If
    // a step throws, the flag stays false and the next copy is applied from the start.
    if (mode.matchDataReceived)
        return;

    const float regeneration = a_match.baseIncomeRegeneration;
    // Turns a rate into the time for one bullet: 0.5 gives 2000 and 4 gives 250. A rate of zero or
    // less gives 0, which also avoids dividing by zero.
    core.playerManager->oneBulletLoadingTime = regeneration > 0 ? 1000 / regeneration : 0;
    core.serverManager->SetTickDuration(a_match.tickDuration);
    core.tempStorage->gameModeName = a_match.gamemode;
    core.eventManager->FireEvent("UpdateHandsPacketReceived");

    Logger::Log(Format("hasLobby: {0}", a_match.hasLobby ? "True" : "False"));
    // With a lobby the loading panel makes way for it and the state is left alone. Without one the
    // match goes directly to its game state.
    if (a_match.hasLobby)
        core.loadingPanel->Hide();
    else
        mode.ChangeState("GameState");
    Logger::Log("GameTypeFlags: " + std::to_string(static_cast<int>(a_match.gameTypeFlags)));
    mode.SetGameTypeFlags(a_match.gameTypeFlags);

    const std::string guid = GuidText(a_match.guid);
    Logger::Log(Format("Match guid:\n{0}", guid));
    SetUpHud(a_match);
    core.playerManager->SetMatch(guid, a_match.match);
    ReportMatchStart(a_match.match);

    // The order matters: the local player can only be found once the teams are filled, and the
    // terrain is built when this match's visuals, colliders and teams have replaced the earlier
    // ones.
    FillTables(a_match);
    CreateTeams(a_match);
    SeatLocalPlayer(a_match);
    mode.terrainManager->Build(a_match);
    // Fetched only after the terrain has been built. A missing camera is logged, and the match
    // data still counts as received.
    if (CameraManager* camera = mode.terrainManager->cameraMgr.Get())
        camera->SetCameraAreas(a_match.cameraAreas);
    else
        Logger::LogError("Drag camera component doesn't exist");
    mode.matchDataReceived = true;
}

} // namespace

void AddMatchDataHandler(HandlerTable& a_table)
{
    // Entered for receipt and not for a tick: the handler itself sets the tick duration.
    a_table.AtOnce(stc_MatchData_Action);
}

} // namespace cb
