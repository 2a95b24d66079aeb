/*
 * Runs the life of a pooled entity. Init sets it up for a new use, Activate shows it and spawns
 * its companions, Manage moves and animates it, and Release hands it to the EntityManager, while
 * OnRelease cuts its links and readies it for the next use. Parents and children are linked both
 * ways and mirrored in the scene nodes, so a release can run down the tree. RetrieveDataFrom lets
 * a new visual take over from a running one, listeners included.
 */
#include "match/world/entities/Entity.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Type.h"
#include "engine/text/TextRenderer.h"
#include "gamelink/ServerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/WorldViews.h"
#include "match/world/animation/EntityAnimator.h"
#include "match/world/effects/LinkFxData.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/HealthBar.h"
#include "match/world/entities/IconEntity.h"
#include "match/world/entities/TargetArrowEntity.h"
#include "match/world/terrain/TerrainManager.h"
#include "playerdata/TempStorage.h"

namespace cb {

int64_t ServerNow()
{
    return Core::Instance().serverManager->ServerTime();
}

void Entity::Describe(Type<Entity>& a_type)
{
    a_type.Field("manageable", &Entity::manageable);
    a_type.Field("movable", &Entity::movable);
    a_type.Field("obstacle", &Entity::obstacle);
    a_type.Field("entityType", &Entity::entityType);
    a_type.Field("healthBartype", &Entity::healthBartype);
    a_type.Optional("healthBarTrsf", &Entity::healthBarTrsf);
    a_type.Optional("unitRoot", &Entity::unitRoot);
    a_type.Optional("entityAnimator", &Entity::entityAnimator);
    a_type.Field("onSpawnEntity", &Entity::onSpawnEntity);
    a_type.Field("onSpawnEntity_2", &Entity::onSpawnEntity_2);
    a_type.Field("onDeathEntity", &Entity::onDeathEntity);
    a_type.Field("onDeathEntity_2", &Entity::onDeathEntity_2);
}

void Entity::Init(const std::string& a_hashId, const SpawnOptions& a_options)
{
    m_id = a_options.id;
    m_level = a_options.level;
    m_hashId = a_hashId;
    m_teamId = a_options.teamId;
    m_releaseWithParent = a_options.releaseWithParent;
    m_isOvertime = false;
    m_used = true;
    currentHealth = maxHealth = 0;
    // Team and owner come before the flags, because SetFlags hands both to the target arrow that
    // it may spawn.
    UpdateOwner(a_options.owner);
    SetFlags(a_options.flags);

    if (a_options.parent)
        SetParentEntity(*a_options.parent);
    // After the parenting, so this decides the starting transform. A derived class that wants
    // another one sets it after calling this Init.
    GetNode().ResetTransform();

    if (entityAnimator) {
        // The animator is pooled with the entity and would otherwise keep the speeds of its former
        // use.
        entityAnimator->SetAttackSpeed(1);
        entityAnimator->SetWalkSpeed(1);
    }
    if (healthBartype != EHealthBarType::None)
        HealthBarExist();
    SetDebugId(CurrentDebugSwitches().drawIds ? std::to_string(m_id) : std::string());
}

void Entity::Activate()
{
    SetActive(true);
    m_spawned = true;
    for (const std::string* name : {&onSpawnEntity, &onSpawnEntity_2}) {
        if (!name->empty())
            Entities().SpawnEntity(*name, {.parent = this});
    }
}

void Entity::Manage()
{
    if (movable)
        UpdateMovement();
    if (EntityAnimator* animator = entityAnimator)
        animator->Manage();
}

void Entity::Release(bool a_sendEvent)
{
    Entities().ReleaseEntity(this, a_sendEvent);
}

void Entity::OnRelease(bool a_sendEvent)
{
    // When the parent itself is releasing its children, it has already reset this link, and
    // nothing is removed here.
    if (Entity* parent = std::exchange(m_parent, {}))
        parent->RemoveChild(*this);
    ReleaseChildren();

    using enum EEntityMask;
    // Has to run before the flags are cleared, and while the node still stands where the entity
    // ended, since the queue takes both.
    if (HasAny(m_flags, StarGain | StarLoss | Victory | Defeat))
        Core::Instance().tempStorage->starAnimDataQueue.push_back({{WorldPosition(), 0}, m_flags});
    m_flags = None;

    SetActive(false);
    if (Node& pool = Entities().GetNode(); GetNode().Parent() != &pool)
        GetNode().SetParent(pool);
    m_movementDataQueue.clear();
    m_used = false;

    // m_used is already false, so a listener finds the entity out of use. The lists are cleared
    // even when no event is sent, or the listeners of this use would also hear the end of the next
    // one.
    if (a_sendEvent) {
        OnReleaseAction.Emit();
        OnReleaseAction_Entity.Emit(*this);
    }
    OnReleaseAction.Clear();
    OnReleaseAction_Entity.Clear();
    OnReplacedAction.Clear();

    UnfocusTarget();
    if (entityAnimator)
        entityAnimator->ResetAnimator();
    m_spawned = false;
}

void Entity::ReleaseChildren()
{
    // The list is read afresh on each turn, since releasing a child can run listeners that change
    // it.
    while (!m_childs.empty()) {
        Entity* child = m_childs.back();
        m_childs.pop_back();
        if (!child)
            continue;
        // Without this, the child's OnRelease would call back into RemoveChild.
        child->m_parent.Reset();
        // A child that does not go with its parent moves under the manager's node with its world
        // transform kept, so it stays where it is and lives on.
        if (child->m_releaseWithParent)
            child->Release();
        else
            child->GetNode().SetParent(Entities().GetNode(), EKeep::World);
    }
}

// Plain values are copied, while what only one entity may hold, such as the health bar, the
// children, the aura effects, the flags and the listeners, is moved out of a_entity. Its later
// release then cannot take these down with it.
void Entity::RetrieveDataFrom(Entity& a_entity)
{
    const Node& former = a_entity.GetNode();
    GetNode().SetPosition(former.Position());
    GetNode().SetScale(former.Scale());
    UnitRoot().SetRotation(a_entity.UnitRoot().Rotation());
    m_curMovementData = a_entity.m_curMovementData;
    m_nextMovementData = a_entity.m_nextMovementData;
    m_curOrientation = a_entity.m_curOrientation;
    m_desiredOrientation = a_entity.m_desiredOrientation;
    FocusTarget(a_entity.m_focus.Get());

    currentHealth = a_entity.currentHealth;
    maxHealth = a_entity.maxHealth;
    timeActivated = a_entity.timeActivated;
    m_isOvertime = a_entity.m_isOvertime;

    if (entityAnimator && a_entity.entityAnimator) {
        entityAnimator->TriggerAnimation(a_entity.entityAnimator->CurTriggerId());
        entityAnimator->SetAttackSpeed(a_entity.entityAnimator->GetAttackSpeed());
        entityAnimator->SetWalkSpeed(a_entity.entityAnimator->GetWalkSpeed());
    }

    if (a_entity.healthBarRef) {
        // A bar that this entity already has must go first, or it would be left without an owner
        // when the former's bar takes its place.
        Entities().ReleaseEntity(healthBarRef, false);
        healthBarRef = std::exchange(a_entity.healthBarRef, {});
    }
    // The list is taken out before the loop, because SetParentEntity makes the former parent erase
    // the child from its m_childs, which would otherwise be the list being walked.
    for (const Ref<Entity>& child : std::exchange(a_entity.m_childs, {})) {
        if (child)
            child->SetParentEntity(*this);
    }
    // The effects themselves were spawned as children and came over in the loop above. This moves
    // the slots in which SetAura looks for them, and icons are then given the new node to follow.
    m_auraEntities = std::exchange(a_entity.m_auraEntities, {});
    for (Entity* effect : m_auraEntities)
        FollowWithIcon(effect);

    // Not through SetFlags: the arrow and the terrain's lists come over with the callbacks. Nor has the former visual
    // fallen, so it must not send a star flying when it is released.
    m_flags = std::exchange(a_entity.m_flags, EEntityMask::None);
    if (healthBarRef)
        DressHealthBar();

    OnReleaseAction = std::move(a_entity.OnReleaseAction);
    OnReleaseAction_Entity = std::move(a_entity.OnReleaseAction_Entity);
    OnReplacedAction = std::move(a_entity.OnReplacedAction);
    // Last, when the whole state has come over. The listeners are those of the former entity, and
    // the argument tells them which one to hold from now on.
    OnReplacedAction.Emit(*this);
}

Vec2 Entity::WorldPosition() const
{
    return GetNode().WorldPosition();
}

Node& Entity::UnitRoot() const
{
    return unitRoot ? *unitRoot : GetNode();
}

void Entity::SetParentEntity(Entity& a_parent)
{
    // An entity stands in the list of the one parent that m_parent names. Leaving first also
    // prevents a double entry when the parent stays the same.
    if (m_parent)
        m_parent->RemoveChild(*this);
    a_parent.AddChild(*this);
    m_parent = &a_parent;
    // AddChild has already moved the node under the parent, so zero is the parent's origin.
    GetNode().SetPosition(Vec2(0));
}

void Entity::AddChild(Entity& a_child)
{
    a_child.GetNode().SetParent(GetNode());
    m_childs.emplace_back(&a_child);
}

void Entity::RemoveChild(Entity& a_child)
{
    std::erase(m_childs, &a_child);
}

void Entity::SetFlags(EEntityMask a_flags)
{
    // The former flags are compared with the new ones, so setting Interactive twice in a row
    // spawns one arrow and registers the entity once.
    const bool wasInteractive = HasAny(std::exchange(m_flags, a_flags), EEntityMask::Interactive);
    const bool isInteractive = HasAny(a_flags, EEntityMask::Interactive);
    const Ref<TerrainManager>& terrain = Core::Instance().terrainManager;

    if (isInteractive && !wasInteractive) {
        const SpawnOptions options{.teamId = m_teamId, .owner = m_owner};
        if (auto* arrow = Entities().Spawn<TargetArrowEntity>("HUD_TargetArrow_01", options)) {
            arrow->SetTarget(*this);
            arrow->SetState(false);
        }
        terrain->AddInteractiveEntity(*this);
    } else if (wasInteractive && !isInteractive) {
        terrain->RemoveInteractiveEntity(*this);
    }
    if (HasAny(a_flags, EEntityMask::AttackObjective))
        terrain->AddAttackableEntity(*this);
    if (HasAny(a_flags, EEntityMask::DefenseObjective))
        terrain->AddDefensibleEntity(*this);

    // The qualified call runs the base version, which does no more than pass the flags on to the
    // children.
    Entity::OnParentFlagsUpdated(a_flags);
}

// By index, since a child may spawn or release others.
void Entity::OnParentFlagsUpdated(EEntityMask a_flags)
{
    for (size_t index = 0; index < m_childs.size(); ++index) {
        if (Entity* child = m_childs[index])
            child->OnParentFlagsUpdated(a_flags);
    }
}

void Entity::CacheOwnership()
{
    // Holds for the owner of this moment; after a change of m_owner it has to be called again.
    m_ownership = Core::Instance().teamManager->OwnershipOf(m_owner);
}

void Entity::SetAura(EAuraVisualFlags a_auraFlags)
{
    // Brings one slot for each bit in line with the mask. With flags of 5, slots 0 and 2 get an
    // effect or keep the one they have, and the others are released.
    for (size_t bit = 0; bit < kAuraCount; ++bit) {
        const auto aura = static_cast<EAuraVisualFlags>(1u << bit);
        Ref<Entity>& effect = m_auraEntities[bit];
        if (!HasAny(a_auraFlags, aura)) {
            Entities().ReleaseEntity(effect, true);
            continue;
        }

        // A running effect leaves the name empty, so repeating the same flags does not restart it.
        // An aura without a template ends at the same check.
        const std::string name = effect ? std::string() : Require(Entities().linkFxData.get()).GetAuraFX(aura);
        if (name.empty())
            continue;
        // Released with its parent, so that an aura does not outlast the entity it marks.
        effect = Entities().SpawnEntity(name, {.parent = this, .owner = m_owner, .releaseWithParent = true});
        FollowWithIcon(effect);
    }
}

void Entity::FollowWithIcon(Entity* a_effect)
{
    // The cast gives null for an empty slot as well as for an effect that is no icon, so callers
    // need not check.
    if (auto* icon = dynamic_cast<IconEntity*>(a_effect))
        icon->InitTransform(&GetNode());
}

void Entity::SetDebugId(const std::string& a_text)
{
    // Made when there is first a text to show, so an entity whose id is never drawn does not load
    // the template.
    if (!m_debugIdLabel && !a_text.empty()) {
        const auto label = Core::Instance().assetLoader->GetAssetFromBundle<NodeTemplate>("DebugId", "others");
        m_debugIdLabel = &Require(label.get()).Instantiate<TextRenderer>(&GetNode());
    }
    if (m_debugIdLabel) {
        // Hidden and not destroyed, as a later use of the pooled entity may show an id again.
        m_debugIdLabel->SetActive(!a_text.empty());
        m_debugIdLabel->text = "." + a_text;
    }
}

} // namespace cb
