// Strokes a path in the world, with smooth edges. Colour and width change evenly from its first point to its last.
#pragma once

#include "engine/render/Drawable.h"

namespace cb {

class LineRenderer : public Drawable {
public:
    static void Describe(Type<LineRenderer>& a_type);

    void Draw(DrawList& a_list) override;

    void SetColor(Color a_color) { startColor = endColor = a_color; }

    std::vector<Vec2> points;
    bool isInWorldSpace = false; // otherwise the points are in the node's space
    bool loops = false;
    float startWidth = 0.1f; // in cells, whatever the node's scale
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;

private:
    Vec2 SidewaysAt(size_t a_index) const;

    std::vector<Vec2> m_path;
    std::vector<ShapePoint> m_shape;
    std::vector<uint32_t> m_indices;
};

} // namespace cb
