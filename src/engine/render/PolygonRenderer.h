// Fills a convex outline in the world, with a plain colour or with a picture stretched over the outline's bounds.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace cb {

class PolygonRenderer : public Drawable {
public:
    static void Describe(Type<PolygonRenderer>& a_type);

    void Draw(DrawList& a_list) override;

    std::vector<Vec2> points; // in the node's space; the triangles fan out from the first
    std::shared_ptr<const Sprite> sprite;
    Color color = kWhite;

private:
    std::vector<ShapePoint> m_shape;
};

} // namespace cb
