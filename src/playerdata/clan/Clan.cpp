/*
 * Translates regions to and from their names, and keeps the guids of a clan's members. Profiles
 * are looked up anew at each call, so the totals follow what the client knows at that moment.
 */
#include "playerdata/clan/Clan.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/profile/ProfileManager.h"

#include <algorithm>
#include <array>

namespace cb {
namespace {

// In the order of ERegion, as both conversions take the position for the enumerator's value.
constexpr std::array<std::string_view, 7> kRegionNames{"All",          "Africa",  "Asia",        "Europe",
                                                       "NorthAmerica", "Oceania", "SouthAmerica"};

} // namespace

std::string_view RegionName(ERegion a_region)
{
    // Throws for a value outside the list.
    return kRegionNames.at(static_cast<size_t>(a_region));
}

ERegion ParseRegion(std::string_view a_name)
{
    const auto found = std::ranges::find(kRegionNames, a_name);
    // "Asia" stands at position 2 and becomes the enumerator with value 2.
    return found == kRegionNames.end() ? ERegion::All : static_cast<ERegion>(found - kRegionNames.begin());
}

void Clan::AddMember(const std::string& a_guid)
{
    // A guid that is already listed is not added twice.
    AddUnique(m_memberGuids, a_guid);
}

void Clan::RemoveMember(const std::string& a_guid)
{
    std::erase(m_memberGuids, a_guid);
}

std::vector<std::shared_ptr<Profile>> Clan::GetMemberProfiles() const
{
    std::vector<std::shared_ptr<Profile>> profiles;
    for (const std::string& member : m_memberGuids)
        if (auto profile = Core::Instance().profilManager->GetProfile(member))
            profiles.push_back(std::move(profile));
    return profiles;
}

uint32_t Clan::GetMemberRankByLeagueType(LeagueData::EType a_type) const
{
    // Members without a known profile add nothing, so the sum may cover only part of the clan.
    uint32_t total = 0;
    for (const auto& profile : GetMemberProfiles())
        total += profile->GetRankByLeagueType(a_type);
    return total;
}

uint32_t Clan::GetMembersTotalLeagueRank() const
{
    uint32_t total = 0;
    for (const auto& profile : GetMemberProfiles())
        total += profile->GetTotalLeaguesPoint();
    return total;
}

} // namespace cb
