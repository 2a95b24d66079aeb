// An entity's health, and the bar that shows it.
#include "match/world/entities/Entity.h"

#include "core/Logger.h"
#include "engine/scene/Node.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/HealthBar.h"

namespace cb {

namespace {

// By EHealthBarType.
constexpr std::array kHealthBarTemplates{"HUD_Health_Building_01", "HUD_Health_Unit_Big_01", "HUD_Health_Unit_Small_01",
                                         "HUD_Health_Unit_Drunktard_01", "HUD_Health_Unit_Elite_01"};

} // namespace

// While healthBartype is None this stays false, and each call tries again and logs the warning
// again.
bool Entity::HealthBarExist()
{
    if (!healthBarRef)
        CreateHealthBar();
    if (!healthBarRef)
        Logger::LogWarning("No HealthBar Found (" + GetNode().Name() + ")");
    return healthBarRef;
}

void Entity::CreateHealthBar()
{
    if (healthBartype == EHealthBarType::None)
        return;
    // The type's value is the index into the table: Building is 0 and takes the first name, Elite
    // is 4 and takes the last. None, at -1, would become a huge index and make at() throw.
    healthBarRef =
        Entities().Spawn<HealthBar>(kHealthBarTemplates.at(static_cast<size_t>(healthBartype)),
                                    {.parent = this, .teamId = m_teamId, .owner = m_owner, .releaseWithParent = true});
    if (healthBarRef)
        DressHealthBar();
}

// Puts the bar in its place, showing all that the entity is now.
void Entity::DressHealthBar()
{
    if (healthBarTrsf)
        healthBarRef->GetNode().SetParent(*healthBarTrsf);
    healthBarRef->SetColor(m_teamId, m_ownership);
    healthBarRef->SetLevel(m_level);
    healthBarRef->OnParentFlagsUpdated(m_flags);
    // Before InitHealth there is no maximum and nothing to show; a bar remade by UpdateOwner gets
    // its value here.
    if (maxHealth != 0)
        healthBarRef->SetHealth(currentHealth);
}

void Entity::InitHealth(int64_t a_health, int64_t a_healthMax)
{
    // Stored before the bar is asked for, because a bar made by that call is dressed from these
    // two fields.
    currentHealth = a_health;
    maxHealth = a_healthMax;
    if (!HealthBarExist())
        return;
    if (a_health == a_healthMax)
        healthBarRef->SetHealthText(a_health);
    else
        healthBarRef->SetHealth(a_health);
}

void Entity::UpdateHealthPoints(int64_t a_currentHealthPoints, EDamageType)
{
    if (HealthBarExist())
        healthBarRef->SetHealth(a_currentHealthPoints);
    if (a_currentHealthPoints <= 0) {
        Entities().SpawnAt(onDeathEntity, WorldPosition());
        Entities().SpawnAt(onDeathEntity_2, WorldPosition());
    }
}

void Entity::DeferredDamage(uint16_t a_damage, EDamageType, int64_t a_time)
{
    if (HealthBarExist())
        healthBarRef->DealDamage(a_damage, a_time);
}

float Entity::HealthFraction(int64_t a_health) const
{
    // 150 of 200 gives 0.75, 250 of 200 is held to 1, and a maximum of 0 never reaches the
    // division.
    return maxHealth > 0 ? Clamp01(static_cast<float>(a_health) / static_cast<float>(maxHealth)) : 0;
}

void Entity::UpdateOwner(uint8_t a_owner)
{
    m_owner = a_owner;
    // Must come before the new bar is made, as DressHealthBar colours it by ownership.
    CacheOwnership();
    if (!healthBarRef)
        return;

    // Taken out before the release: the bar goes back to the pool, and CreateHealthBar may be
    // handed the same one again.
    PendingDamage pending = std::move(healthBarRef->deferredDamage);
    healthBarRef->Release();
    CreateHealthBar();
    if (healthBarRef)
        healthBarRef->deferredDamage = std::move(pending);
}

void Entity::SetOvertimeStatus(bool a_isOvertime)
{
    m_isOvertime = a_isOvertime;
    if (healthBarRef)
        healthBarRef->RefreshOvertimeStatus();
}

} // namespace cb
