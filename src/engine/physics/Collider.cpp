/*
 * Keeps the list of enabled colliders and turns their local outlines into world shapes. A collider
 * adds itself when enabled and removes itself when disabled, and the queries walk that list. World
 * shapes are built afresh from the node's transform at each request, so nothing has to be updated
 * when a node moves.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace cb {
namespace {

struct ColliderList : Object {
    std::vector<const Collider*> enabled;
};

std::vector<const Collider*>& EnabledColliders()
{
    // The list belongs to the current stage, so colliders are found only while their stage is
    // current.
    return Stage::Current().Service<ColliderList>().enabled;
}

} // namespace

Shape Shape::Box(Vec2 a_center, Vec2 a_size, float a_degrees)
{
    // The unit corners reach from -1 to 1, hence the half: a size of {4, 2} puts them at 2 and 1
    // from the centre.
    const Affine place = Affine::From(a_center, a_degrees, a_size * 0.5f);
    return {{place.Point({-1, -1}), place.Point({1, -1}), place.Point({1, 1}), place.Point({-1, 1})}};
}

Rect Shape::Bounds() const
{
    // Starting from the first point keeps the world's origin out of the union.
    Rect bounds = points.empty() ? Rect() : Rect{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.Union({point - radius, point + radius});
    return bounds;
}

bool Shape::Encloses(Vec2 a_point) const
{
    bool inside = false;
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[(index + 1) % points.size()];
        // Counts the edges crossed by a ray towards greater x; an odd count means inside. The
        // first test also skips level edges, which would divide by zero.
        if ((from.y > a_point.y) != (to.y > a_point.y) &&
            a_point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, a_point.y)))
            inside = !inside;
    }
    return inside;
}

void Collider::Describe(Type<Collider>& a_type)
{
    a_type.Field("offset", &Collider::offset);
}

const std::vector<const Collider*>& Collider::All()
{
    // This is the live list: enabling or disabling a collider during a walk over it invalidates
    // the iterators.
    return EnabledColliders();
}

void Collider::OnEnable()
{
    EnabledColliders().push_back(this);
}

void Collider::OnDisable()
{
    std::erase(EnabledColliders(), this);
}

Shape Collider::ToWorld(Shape a_local) const
{
    const Affine& world = GetNode().World();
    // The offset is added before the transform, so it turns and scales with the node.
    for (Vec2& point : a_local.points)
        point = world.Point(point + offset);
    // A shape has a single radius, so the longer axis decides: a scale of {2, 3} makes 0.5 into
    // 1.5.
    a_local.radius *= std::max(glm::length(world.x), glm::length(world.y));
    return a_local;
}

void CircleCollider::Describe(Type<CircleCollider>& a_type)
{
    a_type.Base<Collider>();
    a_type.Field("radius", &CircleCollider::radius);
}

void BoxCollider::Describe(Type<BoxCollider>& a_type)
{
    a_type.Base<Collider>();
    a_type.Field("size", &BoxCollider::size);
}

void PolygonCollider::Describe(Type<PolygonCollider>& a_type)
{
    a_type.Base<Collider>();
    a_type.Field("points", &PolygonCollider::points);
}

} // namespace cb
