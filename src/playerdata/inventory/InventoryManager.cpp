/*
 * Keeps the player's boosters and counts lives back up in real time. A booster's on/off choice is
 * read from the preferences when its Item is built and written back by SetActivated. Lives rest on
 * a count and the instant the next one is due, and a task calls RefreshLifeCache each second to
 * move both on. SetLifeRegenSpeed has to come before SetLife, which uses the speed for owed lives.
 */
#include "playerdata/inventory/InventoryManager.h"

#include "core/localization/LocalizationManager.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/storage/Storage.h"
#include "playerdata/Announce.h"
#include "playerdata/DisplayAssets.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace cb {
namespace {

std::string StateKey(const std::string& a_boosterId)
{
    return fmt::format("Booster_{}_State", a_boosterId);
}

} // namespace

// The id member is declared before isActivated, so it is already filled when StateKey reads it.
InventoryManager::Item::Item(std::string a_id) : id(std::move(a_id)), isActivated(Prefs().GetInt(StateKey(id), 0) == 1)
{}

void InventoryManager::Item::SetStaticData(const BoosterData& a_data)
{
    staticData = a_data;
    icon = LoadUiSprite(a_data.icon);
}

void InventoryManager::Item::SetQuantity(int32_t a_quantity)
{
    quantity = a_quantity;
    // This overwrites the saved choice too, so restocking does not switch the booster back on.
    if (quantity <= 0)
        SetActivated(false);
}

void InventoryManager::Item::SetActivated(bool a_activated)
{
    isActivated = a_activated;
    Prefs().SetInt(StateKey(id), a_activated ? 1 : 0);
}

void InventoryManager::Init()
{
    StartTask(*this, RunLifeTimer());
}

Task InventoryManager::RunLifeTimer()
{
    for (;;) {
        RefreshLifeCache();
        co_await WaitSeconds(1);
    }
}

std::shared_ptr<InventoryManager::Item> InventoryManager::CreateItem(const std::string& a_id)
{
    return GetItem(a_id) ? nullptr : m_items.emplace_back(std::make_shared<Item>(a_id));
}

std::shared_ptr<InventoryManager::Item> InventoryManager::GetItem(const std::string& a_id) const
{
    return FindShared(m_items, a_id, &Item::id);
}

void InventoryManager::SetMaxLife(int32_t a_max)
{
    m_maxLife = a_max;
    RefreshLifeCache();
}

void InventoryManager::SetLife(int32_t a_life, double a_nextLifeAt)
{
    life = std::max(a_life, 0);
    // With a_life at -2, a speed of 600 and an instant of 1000, life becomes 0 and the next one is
    // due at 2200.
    m_nextLifeAt = a_nextLifeAt - lifeRegenSpeed * std::min(a_life, 0);
    RefreshLifeCache();
    Announce::Event("Self_LifeUpdated");
}

void InventoryManager::RefreshLifeCache()
{
    if (life >= m_maxLife || m_nextLifeAt > Time::RealSeconds())
        return;
    ++life;
    // Counted from the due instant, not from now, so a late tick loses no time; three overdue
    // lives take three calls.
    m_nextLifeAt += lifeRegenSpeed;
    Announce::Event("Self_LifeUpdated");
}

std::string InventoryManager::GetNextLifeTimerStr() const
{
    if (life >= m_maxLife)
        return Loc("KEY_GENERIC_MAX");
    // The upper bound keeps the cast in range. Minutes are not split into hours: 3725 seconds read
    // 62:05.
    const auto seconds = static_cast<int64_t>(
        std::clamp<double>(m_nextLifeAt - Time::RealSeconds(), 0, std::numeric_limits<int32_t>::max()));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

} // namespace cb
