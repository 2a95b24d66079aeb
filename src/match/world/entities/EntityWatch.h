// Keeps hold of an entity through its changes of visual, until it is released.
#pragma once

#include "engine/base/Callback.h"

namespace cb {

class Entity;

class EntityWatch : public Object {
public:
    // Forgets the former entity, whose release then no longer matters. Null watches nothing.
    void Watch(Entity* a_entity, Callback<> a_onRelease = {});
    void Clear();
    Entity* Get() const { return m_entity; }

private:
    Ref<Entity> m_entity;
};

} // namespace cb
