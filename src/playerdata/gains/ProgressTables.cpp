/*
 * Reads and writes the level table, the mark of claimed rewards and the leagues, all kept in the
 * progress part of TempStorage, and judges whether a group fits a match format. The level
 * functions share one rule, that level N begins at entry N - 1 and ends at entry N, which needs a
 * table sorted by rising experience. ExpData hands out the live table, so a reference to its
 * entries does not survive SetXpSteps.
 */
#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"

#include <algorithm>

namespace cb {
namespace {

TempStorage::Progress& Tables()
{
    return Core::Instance().tempStorage->progress;
}

// The index is signed and 64 bits wide so that level 0 can ask for entry -1 and get 0; in
// uint32_t, 0 - 1 would wrap to 4294967295.
uint32_t ExperienceOfEntry(int64_t a_index)
{
    const LevelData* entry = ItemAt(Tables().levels, a_index);
    return entry ? entry->experience : 0;
}

} // namespace

const std::vector<LevelData>& GameUtility::ExpData()
{
    return Tables().levels;
}

bool GameUtility::HasXpSteps()
{
    return !ExpData().empty();
}

void GameUtility::SetXpSteps(std::vector<LevelData> a_levels)
{
    Tables().levels = std::move(a_levels);
    // The new table must be in place first, as the experience update runs again here with an
    // unchanged total.
    if (Self().isXpInit)
        Self().UpdatePlayerExperience(Self().experience);
}

uint32_t GameUtility::GetLevel(uint32_t a_xp)
{
    if (a_xp == 0)
        return 1;
    const auto& levels = ExpData();
    // With entries at 0, 100 and 250, an experience of 120 first meets a larger value at index 2,
    // which is level 2. Exactly 100 is level 2 as well, while 250 finds no larger entry and gives
    // 0.
    const auto next = std::ranges::find_if(levels, [&](const LevelData& a_level) { return a_level.experience > a_xp; });
    return next == levels.end() ? 0 : static_cast<uint32_t>(next - levels.begin());
}

uint32_t GameUtility::GetPreviousXpStep(uint32_t a_level)
{
    return ExperienceOfEntry(int64_t{a_level} - 1);
}

uint32_t GameUtility::GetNextXpStep(uint32_t a_level)
{
    return ExperienceOfEntry(a_level);
}

uint32_t GameUtility::CurrentRewardExp()
{
    return Tables().currentRewardExp;
}

void GameUtility::SetCurrentRewardExp(uint32_t a_xp)
{
    Tables().currentRewardExp = a_xp;
    Announce::Event("CurrentRewardExpUpdated");
}

void GameUtility::AddLeague(JsonLeagues::League a_league)
{
    const auto league = std::make_shared<const JsonLeagues::League>(std::move(a_league));
    // The key comes from the new object because a_league has been moved from. A league with the
    // same guid is replaced, and holders of the old pointer keep the old data.
    Tables().leagues[league->guid] = league;
}

void GameUtility::RemoveLeague(const std::string& a_guid)
{
    Tables().leagues.erase(a_guid);
}

void GameUtility::ClearAllLeagues()
{
    Tables().leagues.clear();
}

std::shared_ptr<const JsonLeagues::League> GameUtility::GetLeague(const std::string& a_guid)
{
    const auto found = Tables().leagues.find(a_guid);
    return found == Tables().leagues.end() ? nullptr : found->second;
}

int GameUtility::GetLeagueDivisonIndex(const std::string& a_leagueGuid, uint32_t a_badges)
{
    const auto league = GetLeague(a_leagueGuid);
    if (!league)
        return -1;
    // With thresholds 0, 10 and 20, 10 badges give 2 and 25 badges give 3, which is one past the
    // last index. std::cmp_greater compares by value, even if one side is signed.
    const auto above = [&](const auto& a_level) { return std::cmp_greater(a_level.threshold, a_badges); };
    return static_cast<int>(std::ranges::find_if(league->levels, above) - league->levels.begin());
}

GameUtility::EMatchCriteriaCheck GameUtility::IsCriteriaAllowedForMatchmaking(const std::string& a_criteriaName)
{
    return IsCriteriaAllowedForMatchmaking(Core::Instance().tempStorage->GetMatchmakingCriteria(a_criteriaName));
}

GameUtility::EMatchCriteriaCheck GameUtility::IsCriteriaAllowedForMatchmaking(const Criteria* a_criteria)
{
    const GroupManager& group = *Core::Instance().groupManager;
    if (!a_criteria)
        return EMatchCriteriaCheck::Error;
    if (!group.HasGroup())
        return EMatchCriteriaCheck::AllowedForRanked;
    if (group.HasWaitingPlayers())
        return EMatchCriteriaCheck::WaitingPlayers;
    // No slot is waiting at this point, so these are all full members. With one player per team
    // and two in total, 1 is ranked, 2 is friendly and 3 is too many; with two per team and four
    // in total, 3 is one short of a friendly match.
    const int players = group.GetPlayerCount();
    if (players <= a_criteria->maxPlayersInTeam)
        return EMatchCriteriaCheck::AllowedForRanked;
    if (players > a_criteria->totalPlayersCount)
        return EMatchCriteriaCheck::TooMuchPlayers;
    return players == a_criteria->totalPlayersCount ? EMatchCriteriaCheck::AllowedForFriendly
                                                    : EMatchCriteriaCheck::MissingPlayersForFriendly;
}

} // namespace cb
