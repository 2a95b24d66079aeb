// The teams and players of the running match. Players are numbered across all teams, and each team's bot follows them.
#pragma once

#include "core/EOwnership.h"
#include "core/Manager.h"
#include "core/ManagerViews.h"
#include "engine/base/Color.h"
#include "match/players/PlayerInfo.h"

#include <map>

namespace cb {

struct TeamInfo : Object {
    uint8_t teamId = 0;
    std::string teamName;
    Color teamColor; // As the local player sees it.
    std::vector<uint8_t> playersId;
    uint8_t botId = 255;
    int32_t score = 0;
};

// A lookup that finds nothing gives null and logs it, except for the id 255, which stands for none.
class TeamManager : public Manager, public TeamDirectory {
public:
    // An existing team keeps its players, bot and score.
    TeamInfo& SetTeam(uint8_t a_teamId, std::string a_teamName);
    void SetTeamScore(uint8_t a_id, int32_t a_score);
    TeamInfo* GetTeamInfoById(uint8_t a_teamId) const;
    std::vector<TeamInfo*> GetAllTeams() const;
    std::optional<std::string> FindTeamName(uint8_t a_teamId) const override;
    // Magenta for an unknown team.
    Color GetTeamColor(uint8_t a_id) const;
    void RefreshTeamsColor();

    // A player whose team does not exist is dropped.
    void AddPlayer(std::unique_ptr<PlayerInfo> a_player);
    void RemovePlayerById(uint8_t a_id);
    PlayerInfo* GetPlayerById(uint8_t a_id) const;
    PlayerInfo* GetPlayerByGuid(const std::string& a_guid) const;
    int GetPlayersCount() const { return static_cast<int>(m_players.size()); }

    // How a player, a team's bot or any higher id stands to the local player.
    EOwnership OwnershipOf(uint8_t a_owner) const;

    void ClearAll();

    uint8_t maxPlayerId = 0;
    uint8_t maxTeamBotId = 0;

private:
    std::map<uint8_t, std::unique_ptr<TeamInfo>> m_teams;
    std::map<uint8_t, std::unique_ptr<PlayerInfo>> m_players;
    std::map<std::string, uint8_t> m_playersGuidToId;
};

} // namespace cb
