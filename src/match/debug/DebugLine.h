// A line between points of the world, for a developer to draw what the code sees.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class LineRenderer;

class DebugLine : public Component {
public:
    static void Describe(Type<DebugLine>& a_type);

    // Takes the line renderer of its node, and starts the line there.
    void Init(Vec2 a_firstPoint);
    // Each channel is full when its byte is 255, and empty otherwise.
    void SetStartColor(uint8_t a_r, uint8_t a_g, uint8_t a_b);
    void SetStartColor(Color a_color);
    void SetEndColor(uint8_t a_r, uint8_t a_g, uint8_t a_b);
    void SetEndColor(Color a_color);
    void SetColors(Color a_startColor, Color a_endColor);
    void SetStartWidth(float a_width);
    void SetEndWidth(float a_width);
    void UpdateLine(Vec2 a_firstPoint, Vec2 a_secondPoint);
    void UpdateLine(const std::vector<Vec2>& a_points);

private:
    LineRenderer& Line();

    Ref<LineRenderer> m_lineRenderer;
};

} // namespace cb
