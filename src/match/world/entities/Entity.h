// The base of every object of the match world. Entities are pooled: a Ref to one reads as empty once it is released.
#pragma once

#include "core/EOwnership.h"
#include "core/content/AssetRepository.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "match/world/entities/EntityWatch.h"
#include "match/world/entities/SpawnOptions.h"

#include <array>
#include <string>
#include <vector>

namespace cb {

class EntityAnimator;
class EntityColliders;
class HealthBar;
class TextRenderer;

enum class EEntityType { Default, Unit, Ghost, Building, TargetArrow, Count };
enum class EHealthBarType { None = -1, Building, BigUnit, SmallUnit, Peon, Elite };

// The server's clock, in milliseconds.
int64_t ServerNow();

// Aligned to a cache line, as each frame's pass reads whole lines from the start: see kManagedBytes.
class alignas(64) Entity : public Component, public Spawnable {
public:
    struct MovementData {
        int64_t time = 0; // Server milliseconds.
        Vec2 position{0};
        float rotation = 0;
    };

    static void Describe(Type<Entity>& a_type);

    // The life cycle, which the entity manager drives. Whoever spawns an entity calls InitTransform.
    virtual void Init(const std::string& a_hashId, const SpawnOptions& a_options);
    virtual void InitTransform(Vec2 a_pos, float a_rot = 0, Vec2 a_scale = Vec2(1));
    virtual void Activate();
    virtual void Manage();
    virtual void OnRelease(bool a_sendEvent);
    // Takes over from the entity that this one replaces.
    virtual void RetrieveDataFrom(Entity& a_entity);
    void Release(bool a_sendEvent = true);

    uint32_t Id() const { return m_id; } // 0 for an entity that the server does not know.
    uint8_t Level() const { return m_level; }
    const std::string& HashId() const { return m_hashId; } // The template's name.
    uint8_t TeamId() const { return m_teamId; }
    uint8_t Owner() const { return m_owner; }
    EOwnership Ownership() const { return m_ownership; }
    bool Used() const { return m_used; }
    bool ReleaseWithParent() const { return m_releaseWithParent; }
    bool Spawned() const { return m_spawned; }
    EEntityMask Flags() const { return m_flags; }
    bool IsOvertime() const { return m_isOvertime; }
    Vec2 WorldPosition() const;

    virtual void SetParentEntity(Entity& a_parent);
    virtual void AddChild(Entity& a_child);
    virtual void RemoveChild(Entity& a_child);
    Entity* Parent() const { return m_parent; }
    const std::vector<Ref<Entity>>& Children() const { return m_childs; }

    void SetFlags(EEntityMask a_flags);
    virtual void OnParentFlagsUpdated(EEntityMask a_flags);
    virtual void UpdateOwner(uint8_t a_owner);
    void CacheOwnership();
    void SetAura(EAuraVisualFlags a_auraFlags);
    void SetOvertimeStatus(bool a_isOvertime);

    // A sample that is not finite is dropped.
    void AddMovementData(int64_t a_time, Vec2 a_pos, float a_rot);
    virtual void UpdateMovement();
    // Degrees.
    float Heading() const { return m_curOrientation; }
    // Faces the target until it is released or another is focused. Null unfocuses.
    void FocusTarget(Entity* a_target) { m_focus.Watch(a_target); }
    void UnfocusTarget() { m_focus.Clear(); }
    uint32_t FocusedTargetId() const;

    virtual void InitHealth(int64_t a_health, int64_t a_healthMax);
    virtual void UpdateHealthPoints(int64_t a_currentHealthPoints, EDamageType a_type);
    virtual void DeferredDamage(uint16_t a_damage, EDamageType a_type, int64_t a_time);
    virtual void CreateHealthBar();
    // Makes the bar if there is none yet.
    bool HealthBarExist();
    // From 0 to 1; 0 without a maximum.
    float HealthFraction(int64_t a_health) const;

    void SetDebugId(const std::string& a_text);

    // Set by the template.
    bool manageable = false;
    bool movable = false;
    bool obstacle = false;
    EEntityType entityType = EEntityType::Default;
    EHealthBarType healthBartype = EHealthBarType::None;
    Ref<Node> unitRoot; // Carries the heading; without one, the entity's own node does.
    Ref<EntityAnimator> entityAnimator;

    // How many of an entity's first bytes each frame's pass reads: the fields above and the movement below.
    static constexpr size_t kManagedBytes = 256;

private:
    Ref<Entity> m_parent;
    std::vector<MovementData> m_movementDataQueue; // Oldest first; it holds only the few ticks of the display delay.
    MovementData m_curMovementData;
    MovementData m_nextMovementData;
    float m_curOrientation = 0;
    float m_desiredOrientation = 0;
    EntityWatch m_focus;

public:
    Ref<Node> healthBarTrsf;
    std::string onSpawnEntity;
    std::string onSpawnEntity_2;
    std::string onDeathEntity;
    std::string onDeathEntity_2;

    Ref<HealthBar> healthBarRef;
    int64_t currentHealth = 0;
    int64_t maxHealth = 0;
    bool timeActivated = true; // False while a spawn timer runs for it.
    Ref<EntityColliders> entityColliders;
    uint16_t colliderId = 0;
    float hitRadius = 0;

    // Raised by a release with events, and cleared by any release. They pass to the replacement in a visual swap.
    Signal<> OnReleaseAction;
    Signal<Entity&> OnReleaseAction_Entity;
    Signal<Entity&> OnReplacedAction;

protected:
    Node& UnitRoot() const;

private:
    friend class EntityManager;

    static constexpr size_t kAuraCount = 12;

    void ReleaseChildren();
    void DressHealthBar();
    void FollowWithIcon(Entity* a_effect);

    uint32_t m_id = 0;
    uint8_t m_level = kUnset;
    uint8_t m_teamId = kUnset;
    uint8_t m_owner = kUnset;
    EOwnership m_ownership = EOwnership::None;
    bool m_used = false;
    bool m_releaseWithParent = false;
    bool m_spawned = false;
    bool m_isOvertime = false;
    EEntityMask m_flags = EEntityMask::None;
    std::string m_hashId;

    std::vector<Ref<Entity>> m_childs;
    std::array<Ref<Entity>, kAuraCount> m_auraEntities; // By bit.

    Ref<TextRenderer> m_debugIdLabel;
};

} // namespace cb
