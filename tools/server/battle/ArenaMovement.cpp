// How fighters walk, and keep out of each other's way.
#include "tools/server/battle/Arena.h"

namespace cb::server {
namespace {

// The share of an overlap that is undone in one tick: crowds ease apart rather than jump.
constexpr float kSeparationRate = 0.4f;
constexpr float kToleratedOverlap = 0.03f;
constexpr float kLookAhead = 1.2f;

// Even the largest unit must fit through a gap of one cell.
constexpr float kWidestFooting = 0.45f;

float MassOf(const Fighter& a_fighter)
{
    // One that stands and fights gives way less than one that walks up behind it.
    const float radius = a_fighter.type->radius;
    return radius * radius * (a_fighter.waypoint ? 1 : 2);
}

bool Collide(const Fighter& a_one, const Fighter& a_other)
{
    if (a_one.type->flying != a_other.type->flying)
        return false;
    if (a_one.type->IsBuilding() || a_other.type->IsBuilding())
        return a_one.type->IsBuilding() != a_other.type->IsBuilding();
    // Enemies with no quarrel pass each other, or two wreckers would block a bridge for ever.
    return a_one.side.team == a_other.side.team || a_one.target == a_other.id || a_other.target == a_one.id;
}

} // namespace

void Arena::Walk(Fighter& a_fighter, const Fighter& a_target, ERoute a_route)
{
    const bool flies = a_fighter.type->flying;
    a_fighter.waypoint =
        flies ? a_target.position : m_terrain.NextWaypoint(a_fighter.position, a_target.position, a_route);

    Vec2 direction = Normalized(*a_fighter.waypoint - a_fighter.position);
    if (!flies)
        direction = AroundBuildings(a_fighter, direction);
    a_fighter.heading = AngleOf(direction);
    a_fighter.position += direction * a_fighter.type->speed * a_fighter.pace * kTickSeconds;
    a_fighter.walkedFor += kTickDuration;
}

Vec2 Arena::AroundBuildings(const Fighter& a_fighter, Vec2 a_direction) const
{
    // Buildings come and go, so the routes ignore them; so too a comrade who has stopped to fight.
    const Vec2 left(-a_direction.y, a_direction.x);
    for (const auto& [id, other] : m_fighters) {
        const bool standsInTheWay =
            other.type->IsBuilding() || (other.side.team == a_fighter.side.team && !other.waypoint);
        if (id == a_fighter.id || id == a_fighter.target || !standsInTheWay || other.type->flying || !other.IsAlive())
            continue;
        const Vec2 offset = other.position - a_fighter.position;
        const float across = glm::dot(offset, left);
        const float gap = a_fighter.GapTo(other);
        if (gap < kLookAhead && glm::dot(offset, a_direction) > 0 &&
            std::abs(across) < other.type->radius + a_fighter.type->radius) {
            const Vec2 toward = Normalized(offset);
            const Vec2 tangent = Vec2(-toward.y, toward.x) * (across > 0 ? -1.0f : 1.0f);
            // In a narrow pass the nearer side may be a wall; with both walled, it shoulders its way through.
            for (const Vec2 side : {tangent, -tangent}) {
                if (!m_terrain.IsBlocked(other.position + side * (other.type->radius + a_fighter.type->radius)))
                    return Normalized(Lerp(side, a_direction, Clamp01(gap / kLookAhead)));
            }
        }
    }
    return a_direction;
}

void Arena::Separate()
{
    for (auto first = m_fighters.begin(); first != m_fighters.end(); ++first) {
        for (auto second = std::next(first); second != m_fighters.end(); ++second) {
            Fighter& one = first->second;
            Fighter& other = second->second;
            const bool oneIsFixed = one.type->IsBuilding();
            const bool otherIsFixed = other.type->IsBuilding();
            if (!Collide(one, other))
                continue;
            const float overlap = -one.GapTo(other);
            if (overlap <= kToleratedOverlap)
                continue;

            Vec2 away = Normalized(other.position - one.position);
            if (away == Vec2(0))
                away = Direction(static_cast<float>(other.id) * 137);
            const float rate = oneIsFixed || otherIsFixed ? 1 : kSeparationRate;
            const float share = oneIsFixed ? 1 : otherIsFixed ? 0 : MassOf(one) / (MassOf(one) + MassOf(other));
            one.position -= away * overlap * rate * (1 - share);
            other.position += away * overlap * rate * share;
        }
    }

    const Rect bounds = m_terrain.Bounds();
    for (auto& [id, fighter] : m_fighters) {
        if (fighter.type->flying)
            fighter.position = glm::clamp(fighter.position, bounds.min, bounds.max);
        else if (!fighter.type->IsBuilding())
            fighter.position = m_terrain.PushOut(fighter.position, std::min(fighter.type->radius, kWidestFooting));
    }
}

} // namespace cb::server
