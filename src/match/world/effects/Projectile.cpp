/*
 * Carries an entity from a start to an end point, with its place, turn and size read from curves
 * at its progress on the server's clock. SetParameters begins the flight and must come before
 * Manage, which follows the target, applies the progress and, at the end, spawns the follow-up and
 * releases the projectile.
 */
#include "match/world/effects/Projectile.h"

#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"
#include "match/world/entities/EntityManager.h"

namespace cb {

void Projectile::Describe(Type<Projectile>& a_type)
{
    a_type.Base<Entity>();
    a_type.Field("posCurve", &Projectile::posCurve);
    a_type.Field("rotCurve", &Projectile::rotCurve);
    a_type.Field("scaleCurve", &Projectile::scaleCurve);
    a_type.Field("startRotation", &Projectile::startRotation);
    a_type.Field("endRotation", &Projectile::endRotation);
    a_type.Field("minScale", &Projectile::minScale);
    a_type.Field("maxScale", &Projectile::maxScale);
    a_type.Field("pointToTarget", &Projectile::pointToTarget);
    a_type.Optional("lRenderer", &Projectile::lRenderer);
    a_type.Field("spawnOnRelease", &Projectile::spawnOnRelease);
    a_type.Optional("body", &Projectile::body);
    a_type.Field("heightCurve", &Projectile::heightCurve);
}

void Projectile::SetParameters(Vec2 a_startPos, Vec2 a_endPos, Entity* a_target, float a_duration)
{
    m_targetEntity.Watch(a_target);
    m_startPos = IsFinite(a_startPos) ? a_startPos : Vec2(0);
    // The target comes first, then a finite a_endPos; failing both, the projectile stays at its
    // start.
    m_endPos = a_target ? a_target->WorldPosition() : IsFinite(a_endPos) ? a_endPos : m_startPos;
    m_startTime = ServerNow();
    // Zero, a negative number and NaN all fail the comparison, and the small value keeps Manage
    // from dividing by zero.
    m_duration = a_duration > 0 ? a_duration : 0.01f;
    ApplyFlight(0);
}

void Projectile::Manage()
{
    Entity::Manage();
    // Once the target is gone, m_endPos keeps its last position and the flight ends there.
    if (const Entity* target = m_targetEntity.Get())
        m_endPos = target->WorldPosition();

    // The times are subtracted as integers, before a float could round them. 150 ms into a flight
    // of 600 gives 0.25.
    const float progress = static_cast<float>(ServerNow() - m_startTime) / m_duration;
    ApplyFlight(std::min(progress, 1.0f));
    if (progress >= 1) {
        Entities().SpawnAt(spawnOnRelease, WorldPosition(), Random::Range(0, 360));
        Release();
    }
}

void Projectile::OnRelease(bool a_sendEvent)
{
    // A pooled projectile must not go on following the target of its former flight.
    m_targetEntity.Clear();
    Entity::OnRelease(a_sendEvent);
}

void Projectile::ApplyFlight(float a_progress)
{
    const auto along = [a_progress](const Curve& a_curve) { return Clamp01(a_curve.Evaluate(a_progress)); };
    const Vec2 position = Lerp(m_startPos, m_endPos, along(posCurve));
    GetNode().SetWorldPosition(position);

    Node& turned = body ? *body : GetNode();
    turned.SetScale(Lerp(minScale, maxScale, along(scaleCurve)));
    turned.SetRotation(pointToTarget ? AngleOf(m_endPos - m_startPos)
                                     : Lerp(startRotation, endRotation, along(rotCurve)));
    // Not through along, which would cut the height off at one cell.
    if (body)
        body->SetPosition({0, heightCurve.Evaluate(a_progress)});
    if (lRenderer)
        lRenderer->points = {position, m_endPos};
}

} // namespace cb
