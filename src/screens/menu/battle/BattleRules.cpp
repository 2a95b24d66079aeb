/*
 * Reads the group and the profile afresh on each call to answer whose match choice counts and
 * whether the league reward is due, keeping no state.
 */
#include "screens/menu/battle/BattleRules.h"

#include "core/Core.h"
#include "engine/base/Time.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

bool ChoosesTheMatch()
{
    const GroupManager& group = *Core::Instance().groupManager;
    return !group.HasGroup() || group.IsLeader();
}

bool IsBattleLeagueRewardAvailable()
{
    const auto standing = Self().GetLeagueData(kBattleLeagueGuid);
    // No standing in the league means no reward.
    return standing && standing->rewardAvailableAt <= Time::RealSeconds();
}

} // namespace cb
