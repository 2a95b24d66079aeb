/*
 * Stores each chest kind with its tiers sorted by level, which the reward lookup depends on.
 */
#include "playerdata/chests/ChestManager.h"

#include "core/Logger.h"

#include <algorithm>
#include <fmt/format.h>

namespace cb {

void ChestManager::SetData(const RetrieveGameDataChests_ResponseJson& a_data)
{
    // Only a newly added chest is sorted; a known one is in order already. Tiers of equal level
    // keep the order they were sent in.
    for (const ChestRecord& chest : a_data.chests)
        if (const auto [stored, added] = m_chests.try_emplace(chest.name, chest); added)
            std::ranges::stable_sort(stored->second.rewardsByLevel, {}, &ChestRecord::Tier::level);
}

std::span<const RewardContent> ChestManager::GetRewards(uint32_t a_playerLevel, const std::string& a_chestType) const
{
    // A view into the stored chest. It outlasts the call because stored chests are neither changed
    // nor removed.
    std::span<const RewardContent> rewards;
    if (const auto chest = m_chests.find(a_chestType); chest != m_chests.end()) {
        const auto& tiers = chest->second.rewardsByLevel;
        if (!tiers.empty() && a_playerLevel < tiers.front().level) {
            Logger::LogError(
                fmt::format("first lvl finded is : {} but the player is lvl : {}", tiers.front().level, a_playerLevel),
                "ChestManager");
            return {};
        }
        // The last tier not above the player wins: with tiers 1, 5 and 10, level 7 gets tier 5.
        for (const ChestRecord::Tier& tier : chest->second.rewardsByLevel)
            if (tier.level <= a_playerLevel)
                rewards = tier.rewards;
    }
    // Reached by an unknown kind, a chest without tiers and a tier without rewards alike.
    if (rewards.empty())
        Logger::LogError(fmt::format("Rewards not found for level : {}", a_playerLevel), "ChestManager");
    return rewards;
}

std::string ChestManager::GetLabel(const std::string& a_chestType) const
{
    const auto chest = m_chests.find(a_chestType);
    return chest == m_chests.end() ? std::string() : chest->second.label;
}

} // namespace cb
