// What anyone may know of a player.
#pragma once

#include "engine/base/Signal.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/clan/ClanBlazon.h"
#include "playerdata/profile/LeagueData.h"
#include "playerdata/records/LevelRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cb {

class Profile {
public:
    explicit Profile(std::string a_guid) : m_guid(std::move(a_guid)) {}
    virtual ~Profile() = default;

    const std::string& Guid() const { return m_guid; }
    const std::string& Name() const { return m_name; }
    bool IsOnline() const { return m_isOnline; }

    virtual void SetName(const std::string& a_name) { m_name = a_name; }
    virtual void SetAvatarFrame(const std::string& a_name);
    virtual void SetAvatarPortrait(const std::string& a_name);
    virtual void SetOnlineStatus(bool a_online);
    void SetLevel(uint32_t a_xp);
    void MarkAsInitialized() { initialized = true; }

    bool IsUsed() const { return initialized && m_usageCount != 0; }
    void IncrementUsage() { ++m_usageCount; }
    void DecrementUsage();

    // Leagues that a list leaves out stay as they are. A clan's member list does not tell the reward times.
    void SetLeagueData(const std::vector<LeagueStanding>& a_standings);
    void SetClanMemberLeagueData(const std::vector<LeagueStanding>& a_standings);
    // Null for a league the player has no standing in.
    std::shared_ptr<LeagueData> GetLeagueData(const std::string& a_leagueGuid) const;
    uint32_t GetRankByLeagueType(LeagueData::EType a_type) const;
    uint32_t GetTotalLeaguesPoint() const;

    bool initialized = false; // Whether more than the guid is known.
    uint32_t level = 0;
    uint32_t totalStarCount = 0;
    int32_t creationTime = 0;
    std::shared_ptr<const AvatarFrame> frame; // Null when the name has no asset.
    std::shared_ptr<const AvatarPortrait> portrait;
    std::string clanGuid;
    std::string clanName;
    std::optional<ClanBlazon> clanBlazon;
    EClanRole clanRole = EClanRole::Solitary;
    std::vector<std::shared_ptr<LeagueData>> leaguesData;
    std::map<LeagueData::EType, uint32_t> totalPointPerLeague;
    Signal<> OnOnlineStatusUpdate;

protected:
    std::string m_guid;
    std::string m_name;
    bool m_isOnline = false;

private:
    LeagueData& ApplyStanding(const LeagueStanding& a_standing);
    void RefreshLeagueTotals();

    uint32_t m_usageCount = 0;
};

} // namespace cb
