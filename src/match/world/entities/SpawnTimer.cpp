/*
 * Fades a sprite out between two server times, and then releases itself. SetTimer() stores the
 * times and the entity to follow, Manage() turns the current time into the fraction that is left,
 * and UpdateValue() draws it as alpha.
 */
#include "match/world/entities/SpawnTimer.h"

#include "core/Core.h"
#include "core/colors/ColorManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void SpawnTimer::Describe(Type<SpawnTimer>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("sprite", &SpawnTimer::sprite);
}

void SpawnTimer::SetTimer(int64_t a_spawnTime, int64_t a_activationTime, Entity* a_entity)
{
    m_spawnTime = a_spawnTime;
    m_activationTime = a_activationTime;
    m_spawnedEntity.Watch(a_entity);
    sprite->color =
        a_entity ? Core::Instance().colorManager->GetColor(a_entity->TeamId(), a_entity->Ownership()) : kWhite;
    // As 1 is not below 0.999, this hides the marker.
    UpdateValue(1);
}

void SpawnTimer::UpdateValue(float a_value)
{
    SetActive(a_value < 0.999f);
    sprite->color.a = a_value;
}

void SpawnTimer::Manage()
{
    Entity::Manage();
    Entity* entity = m_spawnedEntity.Get();
    if (entity)
        GetNode().SetWorldPosition(entity->WorldPosition());

    const int64_t now = ServerNow();
    if (now <= m_spawnTime)
        return;
    // From 1000 to 3000, the time 2500 leaves 500 of 2000, an alpha of 0.25. The divisor is above
    // 0, since now lies between the two times.
    if (now < m_activationTime)
        return UpdateValue(static_cast<float>(m_activationTime - now) /
                           static_cast<float>(m_activationTime - m_spawnTime));

    // When both times are equal, the fade is skipped and the first call after them comes straight
    // here.
    if (entity)
        entity->timeActivated = true;
    Release();
}

void SpawnTimer::OnRelease(bool a_sendEvent)
{
    m_spawnedEntity.Clear();
    Entity::OnRelease(a_sendEvent);
}

} // namespace cb
