// Shapes that queries can meet. Each follows its node's transform and lies on its node's layer.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

// A closed outline in the world, swollen by a radius: one point makes a circle.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;

    static Shape Circle(Vec2 a_center, float a_radius) { return {{a_center}, a_radius}; }
    static Shape Box(Vec2 a_center, Vec2 a_size, float a_degrees = 0);

    Rect Bounds() const;
    // Whether the outline, which may be concave, goes around the point. The radius is left out.
    bool Encloses(Vec2 a_point) const;
};

class Collider : public Component {
public:
    static void Describe(Type<Collider>& a_type);

    // The enabled ones.
    static const std::vector<const Collider*>& All();

    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }

    Vec2 offset{0};

protected:
    void OnEnable() override;
    void OnDisable() override;

    Shape ToWorld(Shape a_local) const;
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& a_type);
    Shape WorldShape() const override { return ToWorld(Shape::Circle(Vec2(0), radius)); }

    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& a_type);
    Shape WorldShape() const override { return ToWorld(Shape::Box(Vec2(0), size)); }

    Vec2 size{1};
};

class PolygonCollider : public Collider {
public:
    static void Describe(Type<PolygonCollider>& a_type);
    Shape WorldShape() const override { return ToWorld({points}); }

    std::vector<Vec2> points;
};

} // namespace cb
