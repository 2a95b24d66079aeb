/*
 * Holds what is known of a player and turns league standings from the server into LeagueData
 * entries and totals by type. Both setters pass each standing they accept through ApplyStanding,
 * which finds or creates the entry, and then call RefreshLeagueTotals once the whole list is in.
 * GetTotalLeaguesPoint reads those stored totals, not the leagues themselves.
 */
#include "playerdata/profile/Profile.h"

#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/gains/GameUtility.h"

namespace cb {

void Profile::SetAvatarFrame(const std::string& a_name)
{
    frame = LoadDataAsset<AvatarFrame>(a_name);
}

void Profile::SetAvatarPortrait(const std::string& a_name)
{
    portrait = LoadDataAsset<AvatarPortrait>(a_name);
}

void Profile::SetOnlineStatus(bool a_online)
{
    // Stored before the signal, so that a listener asking IsOnline gets the new value.
    m_isOnline = a_online;
    OnOnlineStatusUpdate.Emit();
}

void Profile::SetLevel(uint32_t a_xp)
{
    level = GameUtility::GetLevel(a_xp);
}

void Profile::DecrementUsage()
{
    // The count is unsigned and has to stop at 0: wrapping round would make IsUsed report a
    // profile that nobody holds.
    m_usageCount = SaturatingAdd(m_usageCount, -1);
}

void Profile::SetLeagueData(const std::vector<LeagueStanding>& a_standings)
{
    // Turns a remaining time into an instant: 90 seconds left at real time 1000 is kept as 1090.
    // Zero or less is kept as 0, which means claimable now.
    for (const LeagueStanding& standing : a_standings)
        ApplyStanding(standing).rewardAvailableAt =
            standing.nextRewardIn > 0 ? Time::RealSeconds() + standing.nextRewardIn : 0;
    RefreshLeagueTotals();
}

void Profile::SetClanMemberLeagueData(const std::vector<LeagueStanding>& a_standings)
{
    // Leaves rewardAvailableAt alone, so an instant set earlier by SetLeagueData survives.
    for (const LeagueStanding& standing : a_standings)
        if (!standing.guid.empty())
            ApplyStanding(standing);
    RefreshLeagueTotals();
    Announce::Event("Self_LeagueTotalPoints");
}

std::shared_ptr<LeagueData> Profile::GetLeagueData(const std::string& a_leagueGuid) const
{
    return FindShared(leaguesData, a_leagueGuid, &LeagueData::guid);
}

uint32_t Profile::GetRankByLeagueType(LeagueData::EType a_type) const
{
    // Story progress is counted in stars and does not come from the league entries.
    if (a_type == LeagueData::EType::story)
        return totalStarCount;
    uint32_t total = 0;
    for (const auto& league : leaguesData)
        if (league->type == a_type)
            total = SaturatingAdd(total, league->points);
    return total;
}

uint32_t Profile::GetTotalLeaguesPoint() const
{
    uint32_t total = 0;
    for (const auto& [type, points] : totalPointPerLeague)
        total += points;
    return total;
}

LeagueData& Profile::ApplyStanding(const LeagueStanding& a_standing)
{
    auto data = GetLeagueData(a_standing.guid);
    if (!data)
        data = leaguesData.emplace_back(std::make_shared<LeagueData>());
    data->guid = a_standing.guid;
    data->points = a_standing.points;
    // Needs the guid and points set just above: the guid finds the league table and the points
    // pick the division.
    data->RefreshCache();
    const auto league = GameUtility::GetLeague(a_standing.guid);
    // A league that is not in the gamedata counts as pve, like any type other than "versus".
    data->type = league && league->type == "versus" ? LeagueData::EType::pvp : LeagueData::EType::pve;
    return *data;
}

void Profile::RefreshLeagueTotals()
{
    for (const auto type : {LeagueData::EType::pve, LeagueData::EType::pvp, LeagueData::EType::story})
        totalPointPerLeague[type] = GetRankByLeagueType(type);
    Announce::Event("RefreshLeagueData");
}

} // namespace cb
