// Outlines a circle or a rectangle with a thin line, to see a collider's shape.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class LineRenderer;

class DrawCollider2D : public Component {
public:
    static constexpr float kLineWidth = 0.04f;

    static void Describe(Type<DrawCollider2D>& a_type);

    // a_steps + 1 points, the last closing the circle.
    void DrawCircle(float a_radius, Vec2 a_offset, int a_steps);
    void DrawRectangle(float a_width, float a_height, Vec2 a_offset);

    Color lineColor{0, 0, 1, 1};
    Ref<LineRenderer> line;

protected:
    void OnCreate() override;

private:
    float m_z = -8;
};

} // namespace cb
