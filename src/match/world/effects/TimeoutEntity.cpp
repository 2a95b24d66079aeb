/*
 * Counts timeLeft down by the frame time and, once it is used up, releases the entity instead of
 * running the base Manage.
 */
#include "match/world/effects/TimeoutEntity.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"

namespace cb {

void TimeoutEntity::Describe(Type<TimeoutEntity>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("duration", &TimeoutEntity::duration);
    a_type.Field("randomStartRotation", &TimeoutEntity::randomStartRotation);
    a_type.Field("screenOriented", &TimeoutEntity::screenOriented);
}

void TimeoutEntity::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    Entity::Init(a_hashId, a_options);
    // A pooled effect comes back with its time used up. EntityFX reads this value too, to place
    // its slide.
    timeLeft = duration;
}

void TimeoutEntity::Manage()
{
    timeLeft -= Time::Delta();
    if (timeLeft > 0)
        Entity::Manage();
    else
        Release();
}

} // namespace cb
