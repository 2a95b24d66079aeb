// An entity without a health bar, whose pictures are eaten away as it loses health.
#pragma once

#include "match/world/entities/Entity.h"
#include "match/world/entities/PendingDamage.h"

namespace cb {

class SpriteRenderer;

class DisolveEntity : public Entity {
public:
    static void Describe(Type<DisolveEntity>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void InitHealth(int64_t a_health, int64_t a_healthMax) override;
    void Manage() override;
    void OnRelease(bool a_sendEvent) override;
    void SetParentEntity(Entity& a_parent) override;
    void UpdateHealthPoints(int64_t a_currentHealthPoints, EDamageType a_type) override;
    void DeferredDamage(uint16_t a_damage, EDamageType a_type, int64_t a_time) override;

    // How much is left, from 0 to 1. It travels in the pictures' red channel.
    void SetValue(float a_value);

    std::vector<Ref<SpriteRenderer>> mRenderers;

private:
    PendingDamage m_deferredDamage;
    int64_t m_currentDisplayHealth = 0;
};

} // namespace cb
