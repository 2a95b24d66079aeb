/*
 * Shows health as a fraction in the pictures, with a displayed value that trails the real one.
 * Updates set currentHealth directly, while deferred hits wait in m_deferredDamage until Manage
 * takes off those that are due. Manage then eases the displayed value towards currentHealth.
 */
#include "match/world/entities/DisolveEntity.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void DisolveEntity::Describe(Type<DisolveEntity>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("mRenderers", &DisolveEntity::mRenderers);
}

void DisolveEntity::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    m_deferredDamage.Clear();
    SetValue(1);
}

// It appears as it is, and not as the pool left it.
void DisolveEntity::InitHealth(int64_t a_health, int64_t a_healthMax)
{
    Entity::InitHealth(a_health, a_healthMax);
    m_currentDisplayHealth = a_health;
}

void DisolveEntity::Manage()
{
    Entity::Manage();
    currentHealth -= m_deferredDamage.TakeDue().value_or(0);

    // A tenth of the gap each frame: from 200 down to 100 the first step is -10. Under a gap of 10
    // the integer division gives 0, and the display jumps to the exact value instead of stopping
    // short.
    const int64_t step = (currentHealth - m_currentDisplayHealth) / 10;
    m_currentDisplayHealth = step == 0 ? currentHealth : m_currentDisplayHealth + step;
    SetValue(HealthFraction(m_currentDisplayHealth));
}

void DisolveEntity::OnRelease(bool a_sendEvent)
{
    SetValue(1);
    Entity::OnRelease(a_sendEvent);
}

void DisolveEntity::SetParentEntity(Entity& a_parent)
{
    Entity::SetParentEntity(a_parent);
    SetValue(HealthFraction(currentHealth));
    m_currentDisplayHealth = currentHealth;
}

void DisolveEntity::UpdateHealthPoints(int64_t a_currentHealthPoints, EDamageType)
{
    currentHealth = a_currentHealthPoints;
}

void DisolveEntity::DeferredDamage(uint16_t a_damage, EDamageType, int64_t a_time)
{
    // A hit that is not put off has to count now, or it would be lost.
    if (!m_deferredDamage.Defer(a_damage, a_time))
        currentHealth -= a_damage;
}

void DisolveEntity::SetValue(float a_value)
{
    for (const Ref<SpriteRenderer>& renderer : mRenderers)
        renderer->color.r = a_value;
}

} // namespace cb
