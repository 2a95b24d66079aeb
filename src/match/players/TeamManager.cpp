/*
 * Keeps the teams and players of a match in tables by id, with an index from guid to id, and
 * derives from them the team colours and how an id stands to the local player. A player is
 * recorded in three places, the player table, the guid index and its team's list of ids, so adding
 * and removing must touch all three. A team has to be set before its players are added. The tables
 * own what they hold, so a pointer from a lookup lasts only until its entry is replaced, removed
 * or cleared.
 */
#include "match/players/TeamManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/colors/ColorManager.h"
#include "engine/base/Format.h"

namespace cb {

namespace {

constexpr uint8_t kNobody = 255;

// Logs nothing, unlike the public lookups, for callers that expect a miss or report it themselves.
template <class T>
T* Find(const std::map<uint8_t, std::unique_ptr<T>>& a_table, uint8_t a_id)
{
    const auto found = a_table.find(a_id);
    return found == a_table.end() ? nullptr : found->second.get();
}

} // namespace

TeamInfo& TeamManager::SetTeam(uint8_t a_teamId, std::string a_teamName)
{
    std::unique_ptr<TeamInfo>& team = m_teams[a_teamId];
    if (!team)
        team = std::make_unique<TeamInfo>();
    team->teamId = a_teamId;
    team->teamName = std::move(a_teamName);
    // The team must already be in the table, because the refresh walks the table to give out
    // colours.
    RefreshTeamsColor();
    return *team;
}

void TeamManager::SetTeamScore(uint8_t a_id, int32_t a_score)
{
    if (TeamInfo* team = GetTeamInfoById(a_id))
        team->score = a_score;
}

TeamInfo* TeamManager::GetTeamInfoById(uint8_t a_teamId) const
{
    TeamInfo* team = Find(m_teams, a_teamId);
    if (!team && a_teamId != kNobody)
        Logger::LogWarning(Format("No Team found with Id #{0}", a_teamId), "GetTeamInfoById");
    return team;
}

std::vector<TeamInfo*> TeamManager::GetAllTeams() const
{
    std::vector<TeamInfo*> all;
    for (const auto& [id, team] : m_teams)
        all.push_back(team.get());
    return all;
}

std::optional<std::string> TeamManager::FindTeamName(uint8_t a_teamId) const
{
    const TeamInfo* team = GetTeamInfoById(a_teamId);
    return team ? std::optional(team->teamName) : std::nullopt;
}

Color TeamManager::GetTeamColor(uint8_t a_id) const
{
    const TeamInfo* team = Find(m_teams, a_id);
    return team ? team->teamColor : Color{1, 0, 1, 1};
}

void TeamManager::RefreshTeamsColor()
{
    for (const auto& [id, team] : m_teams)
        team->teamColor = Core::Instance().colorManager->GetColor(id, EOwnership::None);
}

void TeamManager::AddPlayer(std::unique_ptr<PlayerInfo> a_player)
{
    TeamInfo* team = Find(m_teams, a_player->teamId);
    if (!team)
        return Logger::LogError(Format("No Team found with Id #{0}", a_player->teamId), "AddPlayer");

    // Copied out now, because the move on the last line leaves a_player null.
    const uint8_t id = a_player->id;
    // Adding an id again must not list it twice in the team; the record itself is replaced below.
    if (std::ranges::count(team->playersId, id) == 0)
        team->playersId.push_back(id);
    m_playersGuidToId[a_player->guid] = id;
    m_players[id] = std::move(a_player);
}

void TeamManager::RemovePlayerById(uint8_t a_id)
{
    // Listeners run while the player is still in every table, so they can look it up. The
    // reference is tested again afterwards because a listener may have removed the player itself.
    const Ref<PlayerInfo> player = Find(m_players, a_id);
    if (player)
        player->OnDisconnected.Emit();
    else if (a_id != kNobody)
        Logger::LogError(Format("No Player found with Id #{0}", a_id), "RemovePlayerById");
    if (!player)
        return;

    if (TeamInfo* team = Find(m_teams, player->teamId))
        std::erase(team->playersId, a_id);
    // The guid is read from the record, so the table that owns the record is erased last.
    m_playersGuidToId.erase(player->guid);
    m_players.erase(a_id);
}

PlayerInfo* TeamManager::GetPlayerById(uint8_t a_id) const
{
    PlayerInfo* player = Find(m_players, a_id);
    if (!player && a_id != kNobody)
        Logger::LogWarning(Format("No Player found with Id {0}", a_id), "GetPlayerById");
    return player;
}

PlayerInfo* TeamManager::GetPlayerByGuid(const std::string& a_guid) const
{
    if (const auto found = m_playersGuidToId.find(a_guid); found != m_playersGuidToId.end())
        return GetPlayerById(found->second);
    Logger::LogError("No Player found with Guid " + a_guid, "GetPlayerByGuid");
    return nullptr;
}

EOwnership TeamManager::OwnershipOf(uint8_t a_owner) const
{
    // With maxPlayerId 7 and maxTeamBotId 9, id 3 is a player, 8 is a bot and 10 is neutral. The
    // larger bound is taken so that players still count while maxTeamBotId is 0.
    if (a_owner == kNobody || a_owner > std::max(maxPlayerId, maxTeamBotId))
        return EOwnership::Neutral;

    const auto* view = Core::Instance().Find<LocalPlayerView>(EManager::Player);
    const PlayerInfo* local = view ? Find(m_players, view->LocalPlayerId()) : nullptr;
    const TeamInfo* localTeam = local ? Find(m_teams, local->teamId) : nullptr;
    if (a_owner > maxPlayerId) {
        if (!local)
            return EOwnership::Neutral;
        return localTeam && localTeam->botId == a_owner ? EOwnership::Ally : EOwnership::Enemy;
    }

    if (!m_players.contains(a_owner))
        return EOwnership::Neutral;
    // Tested before the team list, which holds the local player too and would make it an ally.
    if (local && local->id == a_owner)
        return EOwnership::Self;
    return localTeam && std::ranges::count(localTeam->playersId, a_owner) != 0 ? EOwnership::Ally : EOwnership::Enemy;
}

void TeamManager::ClearAll()
{
    m_teams.clear();
    m_players.clear();
    m_playersGuidToId.clear();
}

} // namespace cb
