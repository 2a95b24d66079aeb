// A clan and the members that the client knows of.
#pragma once

#include "playerdata/clan/ClanBlazon.h"
#include "playerdata/profile/LeagueData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

class Profile;

// The name under which a region travels, and back; an unknown name is ERegion::All.
std::string_view RegionName(ERegion a_region);
ERegion ParseRegion(std::string_view a_name);

class Clan {
public:
    static constexpr int kMaxMemberCount = 50;

    explicit Clan(std::string a_guid) : guid(std::move(a_guid)) {}

    void AddMember(const std::string& a_guid);
    void RemoveMember(const std::string& a_guid);
    const std::vector<std::string>& GetMemberGuids() const { return m_memberGuids; }

    // In member order, without those whose profile is not known.
    std::vector<std::shared_ptr<Profile>> GetMemberProfiles() const;
    uint32_t GetMemberRankByLeagueType(LeagueData::EType a_type) const;
    uint32_t GetMembersTotalLeagueRank() const;

    std::string guid;
    std::string name;
    std::optional<ClanBlazon> blazon; // Nothing until the clan's information has come.
    uint8_t averageLevel = 0;
    bool isPrivate = false;
    ERegion region = ERegion::All;
    uint8_t memberCount = 0; // As the server counts them.
    uint8_t minLevel = 0;
    std::string localization; // The region's name, as sent.

private:
    std::vector<std::string> m_memberGuids;
};

} // namespace cb
