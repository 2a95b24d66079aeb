// The gauge, level and objective badges above an entity. The health itself is kept by that entity, its parent.
#pragma once

#include "match/world/entities/Entity.h"
#include "match/world/entities/PendingDamage.h"

namespace cb {

class SpriteRenderer;

class HealthBar : public Entity {
public:
    static void Describe(Type<HealthBar>& a_type);

    void Init(const std::string& a_hashId, const SpawnOptions& a_options) override;
    void InitTransform(Vec2 a_pos, float a_rot = 0, Vec2 a_scale = Vec2(1)) override;
    void Manage() override;
    void OnRelease(bool a_sendEvent) override;
    void OnParentFlagsUpdated(EEntityMask a_flags) override;

    // Both take a fraction of the full gauge.
    void UpdateValue(float a_value) { UpdateGraphicsValue(a_value); }
    void UpdateGraphicsValue(float a_value);
    void DealDamage(uint32_t a_damage, int64_t a_time);
    void SetHealth(int64_t a_health);
    void SetHealthText(int64_t a_health);
    void SetLevel(uint8_t a_level);
    void SetColor(uint8_t a_teamId, EOwnership a_ownership);
    void RefreshOvertimeStatus();
    void UpdateFlagEntity(const std::string& a_entityName, size_t a_anchorID, bool a_isActive);

    Ref<Node> gaugeObject;
    Ref<SpriteRenderer> gaugeSpriteRenderer;
    float gaugeSpriteMinWidth = 0;
    float gaugeSpriteMaxWidth = 1;
    std::vector<Ref<SpriteRenderer>> teamColoredSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> teamDarkColoredSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> selfSpriteRenderer;
    std::vector<Ref<SpriteRenderer>> overtimeSpriteRenderer;
    Ref<TextRenderer> currentLifeText;
    Ref<Node> levelObject;
    Ref<TextRenderer> levelText;
    float levelOffset = 0;
    std::vector<Ref<Node>> flagsAnchors; // Stars and outcome, then the spawn zone.
    bool foldable = true;

    PendingDamage deferredDamage;

private:
    void RefreshFold();

    bool m_isFolded = false;
    bool m_hasLevel = false;
    std::map<std::string, Ref<Entity>> m_flagEntities;
};

} // namespace cb
