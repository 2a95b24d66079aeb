/*
 * Follows one entity through two of its actions: a replacement moves the reference, and a release
 * empties it.
 */
#include "match/world/entities/EntityWatch.h"

#include "match/world/entities/Entity.h"

namespace cb {

void EntityWatch::Watch(Entity* a_entity, Callback<> a_onRelease)
{
    Clear();
    m_entity = a_entity;
    if (!a_entity)
        return;

    a_entity->OnReplacedAction.Connect(*this, [this](Entity& a_replacement) { m_entity = &a_replacement; });
    a_entity->OnReleaseAction.Connect(*this, [this, onRelease = std::move(a_onRelease)] {
        // Emptied first, so that Get() already gives null within the callback.
        m_entity.Reset();
        onRelease();
    });
}

void EntityWatch::Clear()
{
    RetireReferences();
    m_entity.Reset();
}

} // namespace cb
