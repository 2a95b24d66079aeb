/*
 * Spawns a randomly chosen effect at an anchor and, if the effect is timed, adds an EntityFX that
 * steers it. PlayAt fills the component's fields and then calls ProcessParams, which sets the
 * angle and fixes both ends of the slide. Move places the effect between those ends on each
 * update, until its release or the loss of its entity removes the component.
 */
#include "match/world/effects/EntityFX.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "match/world/effects/LinkFxData.h"
#include "match/world/effects/TimeoutEntity.h"
#include "match/world/entities/EntityManager.h"

namespace cb {

void AnchoredEffect::Describe(Type<AnchoredEffect>& a_type)
{
    a_type.Field("entityNames", &AnchoredEffect::entityNames);
    a_type.Field("relative", &AnchoredEffect::relative);
    a_type.Field("maxAngleOffset", &AnchoredEffect::maxAngleOffset);
    a_type.Field("maxPosOffset", &AnchoredEffect::maxPosOffset);
    a_type.Field("moveDist", &AnchoredEffect::moveDist);
}

void AnchoredEffect::PlayAt(Node& a_anchor) const
{
    const std::string name = LinkFxData::GetRandomStringInArray(entityNames);
    EntityManager* entities = Core::Instance().entityManager;
    Entity* effect = entities ? entities->SpawnEntity(name) : nullptr;
    if (!effect)
        return Logger::LogError("Can't spawn " + name + " (AddFX)");

    Node& node = effect->GetNode();
    if (relative)
        node.SetParent(a_anchor);
    node.SetWorldPosition(a_anchor.WorldPosition());
    node.SetScale(Vec2(1));

    auto* timed = dynamic_cast<TimeoutEntity*>(effect);
    // Move reads duration and timeLeft, which only a TimeoutEntity has.
    if (!timed)
        return;
    // A limit of 15 gives a value from -15 to 15, and a limit of 0 gives no scatter.
    const auto scatter = [](float a_limit) { return Random::Range(-a_limit, a_limit); };
    EntityFX& driver = node.Add<EntityFX>();
    driver.relative = relative;
    driver.angleOffset = scatter(maxAngleOffset);
    driver.posOffset = {scatter(maxPosOffset), scatter(maxPosOffset)};
    driver.moveDist = moveDist;
    driver.trsfSrc = &a_anchor;
    driver.entityRef = timed;
    driver.ProcessParams();
    // The component belongs to one life of the effect; left on the node, it would go on steering
    // the next one.
    effect->OnReleaseAction.Connect(driver, &EntityFX::Remove);
}

// By the anchor's axes rather than by its angle, which knows nothing of a figure that is mirrored.
void EntityFX::ProcessParams()
{
    const Affine& anchor = trsfSrc->World();
    const bool followsAnchor = !entityRef->randomStartRotation && !entityRef->screenOriented;
    const float angle = angleOffset + (entityRef->randomStartRotation ? Random::Range(0, 360) : 0);
    // A child already gets the anchor's turn from its parent, so only the offset is set. In the
    // other cases the world angle is set, with the anchor's own angle added if the effect follows
    // it.
    if (followsAnchor && relative)
        GetNode().SetRotation(angle);
    else
        GetNode().SetWorldRotation(angle + (followsAnchor ? AngleOf(anchor.x) : 0));

    m_moveFrom = posOffset + (relative ? Vec2(0) : anchor.origin);
    m_moveTo = m_moveFrom + Normalized(anchor.y) * moveDist;
    Move();
}

void EntityFX::Move()
{
    if (!entityRef)
        return Remove();
    // The share of life left goes from 1 to 0. With a duration of 2 and 0.5 left it is 0.25, which
    // puts the effect three quarters of the way to m_moveTo.
    const Vec2 point = Lerp(m_moveTo, m_moveFrom, InverseLerp(0, entityRef->duration, entityRef->timeLeft));
    if (relative)
        GetNode().SetPosition(point);
    else
        GetNode().SetWorldPosition(point);
}

// The effect may be taken from its pool again before the end of the frame.
void EntityFX::Remove()
{
    SetEnabled(false);
    DestroyComponent();
}

} // namespace cb
