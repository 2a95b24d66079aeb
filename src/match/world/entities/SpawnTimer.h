// A marker that fades as the time of an arrival comes nearer.
#pragma once

#include "match/world/entities/Entity.h"

namespace cb {

class SpriteRenderer;

class SpawnTimer : public Entity {
public:
    static void Describe(Type<SpawnTimer>& a_type);

    // With an entity, the marker follows it in its colour, and marks it as activated at the end.
    void SetTimer(int64_t a_spawnTime, int64_t a_activationTime, Entity* a_entity);
    void UpdateValue(float a_value);
    void Manage() override;
    void OnRelease(bool a_sendEvent) override;

    Ref<SpriteRenderer> sprite;

private:
    int64_t m_spawnTime = 0;
    int64_t m_activationTime = 0;
    EntityWatch m_spawnedEntity;
};

} // namespace cb
